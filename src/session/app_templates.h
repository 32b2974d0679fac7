#pragma once
#include <string>

// The template data file a new document of a band starts from: the name inside
// the templates folder, or "" when the band has none (the default document is used).
std::string TemplateFileName(int bandSelect, int destination);

// The full path: templatesFolder + name, or defaultFile for a band without a template.
std::string TemplatePath(int bandSelect, int destination, const std::string& templatesFolder,
                         const std::string& defaultFile);
