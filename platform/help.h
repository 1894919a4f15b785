#pragma once
// Help as HTML pages opened in the desktop's browser: one folder of topics per program
// (<program folder>/help/rezude, <program folder>/help/quillo), a page per context id
// ("660.html"), the contents "index.html", the search page "search.html". A missing page is
// reported through Prompts rather than ignored.

#include <string>

namespace platform {

class Prompts;

// Opens a URL; the programs use QDesktopServices, tests record the URL.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    bool OpenUrl(const std::string& url) override;
};

// Context id of the glossary topic.
inline constexpr int kGlossaryTopic = 64000;

// A widget whose dynamic property of this name holds a help topic above 0 opens that topic
// with F1; without one, F1 looks at the widget's parents, then opens the contents.
inline constexpr const char* kHelpContextProperty = "HelpContextID";

class Help {
public:
    // `folder`: the topic folder; `title`: title of the message boxes (the program's title).
    Help(std::string folder, UrlOpener& opener, Prompts& prompts, std::string title);

    // The topic folder of a program: <program folder>/help/<name>.
    static std::string FolderFor(const std::string& name);

    // Each returns true when the page was handed to the browser.
    bool ShowContext(int contextId);
    bool ShowContents();
    bool ShowSearch();
    bool ShowGlossary() { return ShowContext(kGlossaryTopic); }

    const std::string& folder() const { return folder_; }

private:
    bool ShowPage(const std::string& fileName);

    std::string folder_;
    UrlOpener& opener_;
    Prompts& prompts_;
    std::string title_;
};

} // namespace platform
