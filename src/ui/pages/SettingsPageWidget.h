#pragma once

#include "core/layout/PageLayouts.h"
#include "core/model/ParameterTable.h"
#include "core/pending/SetUpDifference.h"
#include "core/state/PageState.h"
#include "ui/kit/OptionTypeAhead.h"
#include "ui/kit/SkinPicture.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace tunerhub {

struct AppState;
class Session;
class SkinLibrary;

// One settings page built from its layout and the fields' descriptors: a read-only value box per
// field with its caption, an option list beside it that opens when the box takes the focus, and
// a help box that explains the field last focused. Choosing an option shows its text, closes the
// list and writes the choice into the racer's edit at once; as the field's descriptor says, the
// page then runs its collect (its enabling rules follow the edit) or leaves the other boxes as
// they are until the next one. The pages add only what is their own through the protected hooks.
//
// Keyboard: Tab and Shift+Tab go from value box to value box in page order; a focused box opens
// its list; the arrow, page and Home/End keys choose in it; Enter, Space or F4 take the focus into
// the list, where the arrow keys choose and Escape closes it without a change.
class SettingsPageWidget : public QWidget {
    Q_OBJECT
public:
    using Field = std::uint32_t EscSettings::*;

    // `browsing` says whether the racer has chosen a page since the start.
    SettingsPageWidget(SettingsPage page, Session& session, std::function<bool()> browsing,
                       const SkinLibrary& skins, QWidget* parent);

    SettingsPage page() const { return m_page; }

    // The page's collect: the value texts into the boxes and the page's enabling rules, which
    // follow the edit. The edit holds every choice already.
    virtual void collectSettings();
    // The edit into the lists and boxes; then collects.
    virtual void showSettings();
    // The edit took the defaults: the page shows them.
    virtual void showDefaults();
    // The racer's edit changed, on this page or another: what the page derives from all of it follows.
    virtual void editChanged() {}
    void hideOptionLists();
    // The main window empties the help box (to a single space) whenever it switches pages.
    void clearHelpBox();
    virtual void showValueBoxes();
    virtual void hideValueBoxes();

    // The main window's steps around a page switch to this page: before the view changes, and after.
    virtual void beforePageSwitch();
    virtual void afterPageSwitch();

    // The curve editor window over this page, hidden again when it has closed.
    void setCurveEditorWindow(QWidget* editor) { m_curveEditor = editor; }
    // Run as the page's curve editor closes: the page's controls come back (or, before any page
    // was chosen, the page goes). Only once per close: nothing happens unless the state is JustClosed.
    void restoreAfterCurveEditor();

    // Marks the value boxes of the page's fields among `unsent`; true when the page holds any of
    // them, its curve included.
    bool markUnsent(const std::vector<FieldDifference>& unsent);

    QString valueText(Field field) const;
    // Where an open list may lie: on the page, inside the window.
    QRect listBounds() const;
    QLineEdit* valueBox(Field field) const;
    // A field's option list, made when first opened or asked for; null on the Data page.
    QListWidget* optionList(Field field);
    QLabel* label(Field field) const;
    QPlainTextEdit* helpBox() const { return m_helpBox; }
    QString helpText() const;

signals:
    // "Custom" was chosen: the page has handed the screen to this curve's editor.
    void curveEditorRequested(tunerhub::CurveId curve);
    // A preset profile was chosen on the General page: the session applies and sends it.
    void presetChosen(std::uint32_t profile);
    // A setting that this page's curve editor labels its axes with has changed (the Boost page's
    // START and END RPM).
    void curveAxesChanged();

protected:
    struct Row {
        const FieldDescriptor* descriptor;
        const FieldLayout* layout;
        QLabel* label = nullptr;
        QLineEdit* valueBox = nullptr;
        QListWidget* list = nullptr; // made when first opened; none on the Data page
        int position = -1;           // the chosen option; the open list may highlight another while typed in
        QString valueText{};         // the value's English text
        Message valueShown{};        // the same as the box shows it
    };
    // The value box at option `option` of the row's list.
    static void setValue(Row& row, std::uint32_t option);

    // After a choice has been shown and its list closed: what the edit and the page do with it.
    virtual void onChosen(Row& row);
    // The chosen option into the edit.
    void writeChoice(const Row& row);
    // The end of `collectSettings()`: the pages' enabling rules.
    virtual void afterCollect() {}
    // "Custom" chosen in a curve field: the page gives way to the editor.
    virtual void openCurveEditor(Row& row);
    // The help box's text was typed into by the user.
    virtual void helpBoxEdited() {}
    virtual void helpBoxLostFocus() {}
    // A value box's text changed.
    virtual void valueTextChanged(Row& /*row*/) {}
    // The background takes a click only where the page reacts to it.
    virtual bool reactsToBackgroundClicks() const { return true; }

    Row& row(Field field);
    std::vector<Row>& rows() { return m_rows; }
    const AppState& state() const { return m_state; }
    Session& session() { return m_session; }
    CurveEditorState& editorState(CurveId curve);

    void setHelpText(const QString& text);
    void putValueTexts();
    void setRowEnabled(Row& row, bool enabled);
    void showLabels(bool show);
    void hideHelpBox();
    void showHelpBox();
    // Moves the focus off the value boxes and lists before they hide, so no other list opens.
    void parkFocus();

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Captions, option lists, value boxes and the help box in the language in use.
    void retranslate();
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRow(const FieldLayout& layout);
    static bool hasList(const Row& row);
    QListWidget& makeList(Row& row);
    static int selectedPosition(const Row& row);
    void openList(Row& row);
    void closeList(Row& row);
    void closeListsExcept(const Row* keep);
    void choose(Row& row);
    void chooseCurve(Row& row);
    void selectQuietly(Row& row, int position);
    void jumpTo(Row& row, const QKeyEvent& key);
    bool valueBoxKey(Row& row, QKeyEvent* key);
    bool listKey(Row& row, QKeyEvent* key);
    bool helpBoxKey(QKeyEvent* key);
    Row* rowOf(QObject* object);
    const Row* curveRow() const;

    SettingsPage m_page;
    Session& m_session;
    const AppState& m_state;
    std::function<bool()> m_browsing;
    const PageLayout& m_layout;
    SkinPicture m_background;
    std::vector<Row> m_rows;
    QPlainTextEdit* m_helpBox = nullptr;
    QWidget* m_curveEditor = nullptr;
    QString m_helpText;
    const char* m_helpSource = ""; // the help text shown, in English; empty for none
    bool m_settingHelp = false;    // the page itself writes the help box
    bool m_quietFocus = false;     // focus moved by the page: a value box does not open its list
    // The curve's option before Custom opened the editor: a CANCEL goes back to it.
    std::optional<std::uint32_t> m_choiceBeforeCustom;
    OptionTypeAhead m_typeAhead;
};

} // namespace tunerhub
