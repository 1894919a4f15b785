#pragma once
// What the Print and Export DXF commands do on a view tab that shows nothing: a bay or dutch
// hip tab whose view draws nothing while a bay value is missing (figures::ViewNeedsBayValues,
// figures::BayFieldsEmpty). The paper and the file show what the screen shows, so instead of
// a page or a file made from what an earlier drawing left, the command says so in one message
// ("There is nothing to print on this tab: ...") before it asks for anything.

namespace document {
struct Document;
}

namespace app {

// Whether the tab VSTab(0) shows draws nothing for want of a bay value. If so, shows "There
// is nothing to <verb> on this tab: " and what the view waits for, titled `title`, and gives
// true. A bay roof first sets m_SuppressTabSwitch, so the focus that comes back to the
// projection field after the message leaves the tab shown. A field that cannot be read
// counts as shown: the command then goes on and reports what fails.
bool TabShowsNothing(document::Document& doc, const char* title, const char* verb);

} // namespace app
