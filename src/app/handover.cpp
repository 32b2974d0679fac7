/*
 * Frames each path as its bytes plus a closing NUL, and splits a connection's byte stream back
 * into paths, however the bytes arrive in chunks.
 */
#include "app/handover.h"

namespace {

constexpr char kPathEnd = '\0';
// A path longer than this is no file name.
constexpr qsizetype kMaxMessage = 64 * 1024;

}  // namespace

QByteArray HandOverMessage(const std::string& path) {
    return QByteArray(path.data(), qsizetype(path.size())) + kPathEnd;
}

bool THandOverReader::Append(const char* data, qsizetype size,
                             const std::function<void(const std::string& path)>& onPath) {
    pending_.append(data, size);
    qsizetype end = pending_.indexOf(kPathEnd);
    while (end >= 0) {
        if (end > kMaxMessage) return false;
        // An empty path, as from two NULs in a row, is skipped.
        if (end > 0) onPath(pending_.left(end).toStdString());
        pending_.remove(0, end + 1);
        end = pending_.indexOf(kPathEnd);
    }
    return pending_.size() <= kMaxMessage;
}
