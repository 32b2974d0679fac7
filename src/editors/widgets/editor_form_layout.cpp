// The frame's default layout: the table's controls in form rows on its tab pages and group boxes.
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>

#include "editors/widgets/editor_dialog.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Lays the controls out in one pass in table order. Page and group layouts are made only when
// their first field arrives. The empty page caption puts rows straight into body_, and any other
// caption puts them on a tab of pages_. A control whose label is null, such as a check box, gets a
// whole row of its own.
void TEditorDialog::UseFormLayout(const std::set<std::string>& columnBreaks) {
    // Per page: ungrouped rows in forms side by side (a new one from each break),
    // then the group boxes in two columns, the first half of them in the first.
    struct PageParts {
        QVBoxLayout* layout = nullptr;
        QHBoxLayout* forms = nullptr;
        QFormLayout* form = nullptr;
        QVBoxLayout* groupColumns[2] = {};
        std::map<std::string, QFormLayout*> groupForms;
    };
    std::map<std::string, PageParts> parts;
    // The first named page creates the tab widget and adds a tab for every caption in def_.pages
    // at once. That keeps tabs in the table's page order, whatever order fields reach them. A
    // caption missing from def_.pages gets its own tab after those.
    auto page = [&](const std::string& caption) -> PageParts& {
        PageParts& p = parts[caption];
        if (p.layout) return p;
        if (caption.empty()) {
            p.layout = body_;
        } else {
            if (!pages_) {
                pages_ = new QTabWidget(this);
                pages_->setObjectName(QStringLiteral("pgcPages"));
                body_->addWidget(pages_);
                for (const std::string& c : def_.pages) parts[c].layout = AddPage(c);
                if (p.layout) return p;
            }
            p.layout = AddPage(caption);
        }
        return p;
    };
    auto newForm = [] {
        auto* form = new QFormLayout;
        form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        return form;
    };
    // Counts the distinct groups on each page before any box exists, because the column split
    // below needs each page's total.
    std::map<std::string, std::set<std::string>> pageGroups;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] && !session_->Field(i).group.empty())
            pageGroups[session_->Field(i).page].insert(session_->Field(i).group);
    auto formFor = [&](const editors::EditorField& f) {
        PageParts& p = page(f.page);
        if (f.group.empty()) {
            if (!p.forms) {
                p.forms = new QHBoxLayout;
                p.layout->addLayout(p.forms);
            }
            // The first ungrouped field on a page always starts a form. After that, a field whose
            // control is named in columnBreaks starts a new form beside the previous one. A break
            // on the first field still makes only one form.
            if (!p.form || columnBreaks.contains(f.control)) {
                p.form = newForm();
                p.forms->addLayout(p.form);
            }
            return p.form;
        }
        if (auto at = p.groupForms.find(f.group); at != p.groupForms.end()) return at->second;
        if (!p.groupColumns[0]) {
            auto* columns = new QHBoxLayout;
            for (QVBoxLayout*& column : p.groupColumns) {
                column = new QVBoxLayout;
                columns->addLayout(column);
            }
            p.layout->addLayout(columns);
        }
        auto* box = new QGroupBox(Q(f.group), this);
        QFormLayout* form = newForm();
        box->setLayout(form);
        // With 5 groups on a page, firstColumn is (5+1)/2 = 3: the first three boxes reached go
        // left and the fourth and fifth go right. With 4 groups it is 2, two boxes per column.
        const std::size_t firstColumn = (pageGroups[f.page].size() + 1) / 2;
        p.groupColumns[p.groupForms.size() < firstColumn ? 0 : 1]->addWidget(box);
        return p.groupForms[f.group] = form;
    };
    // The labels outside groups line up across the columns and pages.
    int labelWidth = 0;
    // Runs before any row is added. The widest ungrouped label's hint becomes every ungrouped
    // label's minimum width, on all pages, while group box labels keep their own width.
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i] && session_->Field(i).group.empty()) labelWidth = std::max(labelWidth, labels_[i]->sizeHint().width());
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (!controls_[i]) continue;
        const editors::EditorField& f = session_->Field(i);
        QFormLayout* form = formFor(f);
        if (labels_[i]) {
            if (f.group.empty()) labels_[i]->setMinimumWidth(labelWidth);
            form->addRow(labels_[i], controls_[i]);
        } else {
            form->addRow(controls_[i]);
        }
    }
    // Added only after every row, so forms, group columns and pages pack towards the top and left
    // instead of spreading rows apart.
    for (auto& [caption, p] : parts) {
        if (p.forms) p.forms->addStretch(1);
        for (QVBoxLayout* column : p.groupColumns)
            if (column) column->addStretch(1);
        if (p.layout) p.layout->addStretch(1);
    }

    // Tab order follows the table's field order, skipping fields without a control, then goes to
    // OK and then Cancel. Focus starts on field 0 only when that field has a control.
    QWidget* previous = nullptr;
    for (QWidget* c : controls_) {
        if (!c) continue;
        if (previous) setTabOrder(previous, c);
        previous = c;
    }
    if (previous) setTabOrder(previous, btnOk_);
    setTabOrder(btnOk_, btnCancel_);
    if (!controls_.empty() && controls_[0]) controls_[0]->setFocus();
}

QVBoxLayout* TEditorDialog::AddPage(const std::string& caption) {
    auto* tab = new QWidget(pages_);
    // The dialog's own colour, not the style's lighter page: the sunken label
    // panels' light lower edges show against it, as in the dialogs without pages.
    tab->setAutoFillBackground(true);
    tab->setBackgroundRole(QPalette::Window);
    pages_->addTab(tab, Q(caption));
    // The layout belongs to the new tab; page() keeps it as that caption's PageParts layout.
    return new QVBoxLayout(tab);
}
