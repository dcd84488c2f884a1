#include "ui/pages/SettingsPageWidget.h"

#include "core/appstate/AppState.h"
#include "core/engine/Session.h"
#include "core/layout/PageFields.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/present/UnsentMarks.h"
#include "ui/kit/CoreText.h"
#include "ui/kit/DialogUnits.h"
#include "ui/kit/LatinRowDelegate.h"
#include "ui/kit/OptionListFit.h"
#include "ui/kit/SkinLabel.h"
#include "ui/kit/SkinLibrary.h"
#include "ui/kit/ValueBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tunerhub {
namespace {

QRect toPixels(const DuRect& rect) {
    return duRect(rect.x, rect.y, rect.width, rect.height);
}

// The help box breaks lines where the texts carry "\r\n".
QString displayText(const char* text) {
    return coreText("Help", text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString captionText(const FieldDescriptor& descriptor) {
    return coreText("Settings", descriptor.label);
}

} // namespace

SettingsPageWidget::SettingsPageWidget(SettingsPage page, Session& session, std::function<bool()> browsing,
                                       const SkinLibrary& skins, QWidget* parent)
    : QWidget(parent), m_page(page), m_session(session), m_state(session.state()),
      m_browsing(std::move(browsing)), m_layout(pageLayout(page)),
      m_background(skins, QString::fromLatin1(m_layout.backgroundFile)) {
    setGeometry(toPixels(m_layout.pageRect));
    setFixedSize(size());
    // A click on the background takes the focus, which closes every list.
    setFocusPolicy(Qt::ClickFocus);
    QFont pageFont = font();
    pageFont.setPixelSize(13);
    setFont(pageFont);

    m_rows.reserve(m_layout.fields.size());
    for (const FieldLayout& field : m_layout.fields)
        buildRow(field);
    for (std::size_t i = 1; i < m_rows.size(); ++i)
        setTabOrder(m_rows[i - 1].valueBox, m_rows[i].valueBox);

    m_helpBox = new QPlainTextEdit(this);
    m_helpBox->setGeometry(toPixels(m_layout.helpBoxRect));
    m_helpBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_helpBox->setFocusPolicy(Qt::ClickFocus); // the value boxes describe themselves to screen readers
    QPalette helpColours = m_helpBox->palette();
    helpColours.setColor(QPalette::Text, Qt::black);
    m_helpBox->setPalette(helpColours);
    m_helpBox->setAccessibleName(tr("Help"));
    m_helpBox->installEventFilter(this);
    connect(m_helpBox, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingHelp)
            helpBoxEdited();
    });

    // The lists start at the edit's values (the marked defaults until a controller is read).
    for (Row& row : m_rows)
        if (hasList(row)) {
            const std::size_t last = row.descriptor->optionCount() - 1;
            const std::uint32_t value = settingShown(m_state.settings, row.descriptor->field);
            selectQuietly(row, static_cast<int>(value > last ? last : value));
        }
    setHelpText(QString());
    m_helpBox->show();
    putValueTexts();
    showValueBoxes();
}

void SettingsPageWidget::buildRow(const FieldLayout& layout) {
    Row row{&describe(layout.field), &layout};
    const QString caption = captionText(*row.descriptor);

    row.label = new QLabel(caption, this);
    QRect labelRect = toPixels(layout.labelRect);
    labelRect.setHeight(labelRect.height() + 4);
    // The desktop font runs wider than the template's: a caption may use the room up to its box.
    labelRect.setRight(std::max(labelRect.right(), toPixels(layout.valueBoxRect).left() - 3));
    row.label->setGeometry(labelRect);
    putOnSkin(*row.label);
    QFont captionFont = row.label->font();
    captionFont.setPixelSize(12);
    row.label->setFont(captionFont);

    row.valueBox = new ValueBox(this, QColor(0x70, 0x70, 0x70), ValueBox::FocusFrame::Dotted);
    row.valueBox->setGeometry(toPixels(layout.valueBoxRect));
    row.valueBox->setAlignment(Qt::AlignCenter);
    row.valueBox->setFocusPolicy(Qt::StrongFocus);
    row.valueBox->setContextMenuPolicy(Qt::NoContextMenu);
    row.valueBox->setAccessibleName(caption);
    static_cast<ValueBox*>(row.valueBox)->setDescription(displayText(row.descriptor->helpText));
    row.valueBox->installEventFilter(this);
    row.valueBox->hide();
    row.label->setBuddy(row.valueBox);

    // Each option text with "(*)" is the field's default, which the box shows until the page first
    // shows the edit (the session starts with the same defaults).
    const std::uint32_t marked = row.descriptor->defaultIndex();
    if (row.descriptor->optionCount() > 0 &&
        row.descriptor->options[marked].find(kDefaultMarker) != std::string::npos)
        setValue(row, marked);

    m_rows.push_back(row);
}

bool SettingsPageWidget::hasList(const Row& row) {
    return row.descriptor->optionCount() > 0;
}

// Most lists are never opened in a session, and 28 hidden lists cost the start a good part of
// its time: each is made when first needed, at the selection the page has kept for it.
QListWidget& SettingsPageWidget::makeList(Row& row) {
    if (row.list != nullptr)
        return *row.list;
    auto* list = new QListWidget(this);
    list->hide();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list never takes the focus by a click: the value box keeps it, as a drop-down's would.
    list->setFocusPolicy(Qt::NoFocus);
    list->setItemDelegate(new LatinRowDelegate(list));
    list->setAccessibleName(tr("%1 options").arg(captionText(*row.descriptor)));
    for (const Message& option : row.descriptor->shownOptions)
        list->addItem(shown(option));
    // Beside its box where the page has room, sized to its texts.
    fitOptionList(*list, toPixels(row.layout->optionListRect), listBounds());
    list->installEventFilter(this);
    row.list = list;
    selectQuietly(row, row.position);
    const std::size_t index = static_cast<std::size_t>(&row - m_rows.data());
    connect(list, &QListWidget::currentRowChanged, this, [this, index](int position) {
        if (position >= 0)
            choose(m_rows[index]);
    });
    // A click on the entry already chosen chooses it again.
    connect(list, &QListWidget::itemPressed, this, [this, index] { choose(m_rows[index]); });
    return *list;
}

int SettingsPageWidget::selectedPosition(const Row& row) {
    return row.position;
}

SettingsPageWidget::Row& SettingsPageWidget::row(Field field) {
    for (Row& candidate : m_rows)
        if (candidate.descriptor->field == field)
            return candidate;
    throw std::invalid_argument("field is not on this page");
}

SettingsPageWidget::Row* SettingsPageWidget::rowOf(QObject* object) {
    for (Row& candidate : m_rows)
        if (candidate.valueBox == object || (candidate.list && candidate.list == object))
            return &candidate;
    return nullptr;
}

const SettingsPageWidget::Row* SettingsPageWidget::curveRow() const {
    for (const Row& candidate : m_rows)
        if (candidate.descriptor->customOpens)
            return &candidate;
    return nullptr;
}

CurveEditorState& SettingsPageWidget::editorState(CurveId curve) {
    PageState& pages = m_session.pages();
    switch (curve) {
    case CurveId::Boost:
        return pages.boostCurveEditorState;
    case CurveId::Brake:
        return pages.brakeCurveEditorState;
    case CurveId::Throttle:
        break;
    }
    return pages.throttleCurveEditorState;
}

void SettingsPageWidget::selectQuietly(Row& row, int position) {
    // A position the list does not have leaves it without a selection.
    const bool inList = position >= 0 && static_cast<std::size_t>(position) < row.descriptor->optionCount();
    row.position = inList ? position : -1;
    if (row.list == nullptr)
        return;
    const QSignalBlocker blocker(row.list);
    row.list->setCurrentRow(position);
}

void SettingsPageWidget::collectSettings() {
    putValueTexts();
    afterCollect();
    for (Row& row : m_rows)
        row.valueBox->update();
}

void SettingsPageWidget::setValue(Row& row, std::uint32_t option) {
    row.valueText = QString::fromStdString(optionText(*row.descriptor, option));
    row.valueShown = optionMessage(*row.descriptor, option);
}

void SettingsPageWidget::showSettings() {
    for (Row& row : m_rows) {
        const std::uint32_t value = settingShown(m_state.settings, row.descriptor->field);
        if (hasList(row)) {
            // A value beyond the list shows as its last option.
            const auto last = static_cast<std::uint32_t>(row.descriptor->optionCount() - 1);
            selectQuietly(row, static_cast<int>(std::min(value, last)));
            setValue(row, value);
        } else {
            const Message text = runLogMessage(row.descriptor->field, value);
            row.valueText = QString::fromStdString(english(text));
            row.valueShown = text;
        }
    }
    putValueTexts();
    collectSettings();
}

void SettingsPageWidget::showDefaults() {
    showSettings();
}

void SettingsPageWidget::putValueTexts() {
    for (Row& row : m_rows) {
        const QString text = shown(row.valueShown);
        if (row.valueBox->text() == text)
            continue;
        row.valueBox->setText(text);
        valueTextChanged(row);
    }
}

bool SettingsPageWidget::markUnsent(const std::vector<FieldDifference>& unsent) {
    bool any = false;
    for (Row& row : m_rows) {
        const bool marked = marksRow(*row.descriptor, unsent);
        static_cast<ValueBox*>(row.valueBox)->setUnsent(marked);
        any = any || marked;
    }
    return any;
}

void SettingsPageWidget::hideOptionLists() {
    closeListsExcept(nullptr);
}

void SettingsPageWidget::closeListsExcept(const Row* keep) {
    for (Row& row : m_rows)
        if (&row != keep && row.list)
            closeList(row);
}

void SettingsPageWidget::closeList(Row& row) {
    if (row.list == nullptr || row.list->isHidden())
        return;
    m_typeAhead.reset();
    if (row.list->currentRow() != row.position) // typed to, never chosen
        selectQuietly(row, row.position);
    if (row.list->hasFocus()) {
        // Back to its value box without opening the list again.
        m_quietFocus = true;
        row.valueBox->setFocus(Qt::OtherFocusReason);
        m_quietFocus = false;
    }
    row.list->hide();
}

QRect SettingsPageWidget::listBounds() const {
    // The page runs on below the window's client area: a list placed down there hid its chosen
    // option. Lists stay where the racer can see them.
    QRect bounds = rect();
    if (const QWidget* top = window(); top != this)
        bounds &= QRect(mapFrom(top, QPoint(0, 0)), top->size());
    return bounds;
}

void SettingsPageWidget::openList(Row& row) {
    closeListsExcept(&row);
    if (hasList(row)) {
        QListWidget& list = makeList(row);
        // The window may have been laid out since the list was made.
        fitOptionList(list, toPixels(row.layout->optionListRect), listBounds());
        m_typeAhead.reset();
        list.show();
        list.raise();
        list.scrollToItem(list.currentItem(), QAbstractItemView::PositionAtCenter);
    }
    m_helpSource = row.descriptor->helpText;
    setHelpText(displayText(row.descriptor->helpText));
}

void SettingsPageWidget::choose(Row& row) {
    if (row.list == nullptr || !row.list->isVisible() || row.list->currentItem() == nullptr)
        return; // a pressed entry that the keyboard already chose, or a list the page is filling
    // The value keeps the option's own text; the box shows it in the language in use.
    row.position = row.list->currentRow();
    setValue(row, static_cast<std::uint32_t>(row.position));
    putValueTexts();
    closeList(row);
    onChosen(row);
}

void SettingsPageWidget::onChosen(Row& row) {
    if (row.descriptor->customOpens) {
        chooseCurve(row);
        return;
    }
    writeChoice(row);
    if (row.descriptor->choice == ChoiceEffect::CollectsPage)
        collectSettings();
}

void SettingsPageWidget::writeChoice(const Row& row) {
    if (hasList(row) && row.position >= 0 &&
        settingShown(m_state.settings, row.descriptor->field) != static_cast<std::uint32_t>(row.position))
        m_session.choose(row.descriptor->field, static_cast<std::uint32_t>(row.position));
}

void SettingsPageWidget::chooseCurve(Row& row) {
    const Field field = row.descriptor->field;
    const std::uint32_t before = m_state.settings.*field;
    writeChoice(row);
    collectSettings();
    const CurveId curve = *row.descriptor->customOpens;
    if (row.valueText == QStringLiteral("Custom")) {
        m_choiceBeforeCustom = before;
        openCurveEditor(row);
    } else {
        // Only a change from Custom puts a shaped curve aside; Linear again leaves the curve as held.
        if (before != 0) {
            m_session.curve(curve).chooseLinear();
            m_session.curveEdited();
        }
        showSettings();
    }
    putValueTexts();
}

void SettingsPageWidget::openCurveEditor(Row& row) {
    const CurveId curve = *row.descriptor->customOpens;
    hideOptionLists();
    editorState(curve) = CurveEditorState::Open;
    m_session.pages().curveEditorOpen = 1;
    hideValueBoxes();
    hideHelpBox();
    emit curveEditorRequested(curve);
}

void SettingsPageWidget::restoreAfterCurveEditor() {
    const Row* curve = curveRow();
    if (curve == nullptr)
        return;
    const CurveId curveId = *curve->descriptor->customOpens;
    CurveEditorState& editor = editorState(curveId);
    if (editor != CurveEditorState::JustClosed)
        return;
    editor = CurveEditorState::Closed;
    const std::optional<std::uint32_t> before = std::exchange(m_choiceBeforeCustom, std::nullopt);
    if (before && m_session.curve(curveId).cancelled()) {
        // A cancelled Custom leaves the option as it was before.
        m_session.choose(curve->descriptor->field, *before);
        showSettings();
    }
    if (m_curveEditor)
        m_curveEditor->hide();
    if (m_browsing()) {
        showValueBoxes();
        showHelpBox();
    } else {
        // Nobody has chosen a page yet: the page ends as a cancelled dialog would, out of sight.
        // Queued: a page switch closes the editor before it shows the chosen page, which may be this
        // one, and the page must still end hidden.
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    }
}

void SettingsPageWidget::showValueBoxes() {
    for (Row& row : m_rows)
        row.valueBox->show();
}

void SettingsPageWidget::hideValueBoxes() {
    parkFocus();
    for (Row& row : m_rows)
        row.valueBox->hide();
}

void SettingsPageWidget::showLabels(bool show) {
    for (Row& row : m_rows)
        row.label->setVisible(show);
}

void SettingsPageWidget::beforePageSwitch() {
    hideOptionLists();
}

void SettingsPageWidget::afterPageSwitch() {}

void SettingsPageWidget::parkFocus() {
    QWidget* focused = focusWidget();
    if (focused == nullptr || focused == this || !isAncestorOf(focused) || focused == m_helpBox)
        return;
    m_quietFocus = true;
    setFocus(Qt::OtherFocusReason);
    m_quietFocus = false;
}

void SettingsPageWidget::setRowEnabled(Row& row, bool enabled) {
    if (!enabled && row.valueBox->hasFocus())
        parkFocus();
    row.valueBox->setEnabled(enabled);
}

void SettingsPageWidget::setHelpText(const QString& text) {
    if (text != displayText(m_helpSource))
        m_helpSource = "";
    m_helpText = text;
    m_settingHelp = true;
    m_helpBox->setPlainText(text);
    m_settingHelp = false;
}

QString SettingsPageWidget::helpText() const {
    return m_helpText;
}

void SettingsPageWidget::clearHelpBox() {
    m_helpBox->hide();
    setHelpText(QStringLiteral(" "));
    m_helpBox->show();
}

void SettingsPageWidget::hideHelpBox() {
    m_helpBox->hide();
}

void SettingsPageWidget::showHelpBox() {
    m_helpBox->show();
}

QString SettingsPageWidget::valueText(Field field) const {
    for (const Row& candidate : m_rows)
        if (candidate.descriptor->field == field)
            return candidate.valueBox->text();
    return {};
}

QLineEdit* SettingsPageWidget::valueBox(Field field) const {
    for (const Row& candidate : m_rows)
        if (candidate.descriptor->field == field)
            return candidate.valueBox;
    return nullptr;
}

QListWidget* SettingsPageWidget::optionList(Field field) {
    for (Row& candidate : m_rows)
        if (candidate.descriptor->field == field)
            return hasList(candidate) ? &makeList(candidate) : nullptr;
    return nullptr;
}

QLabel* SettingsPageWidget::label(Field field) const {
    for (const Row& candidate : m_rows)
        if (candidate.descriptor->field == field)
            return candidate.label;
    return nullptr;
}

void SettingsPageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_background.image().isNull())
        painter.fillRect(rect(), QColor(24, 28, 36));
    else
        painter.drawImage(QPoint(0, 0), m_background.image()); // 1:1 from the top-left corner, not stretched
}

void SettingsPageWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !reactsToBackgroundClicks()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The focus leaves the value boxes, so each reacts to its next click again.
    setFocus(Qt::MouseFocusReason);
    hideOptionLists();
    putValueTexts();
}

bool SettingsPageWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_helpBox) {
        if (event->type() == QEvent::FocusIn)
            hideOptionLists(); // the help box belongs to no field
        else if (event->type() == QEvent::FocusOut)
            helpBoxLostFocus();
        else if (event->type() == QEvent::KeyPress)
            return helpBoxKey(static_cast<QKeyEvent*>(event));
        return QWidget::eventFilter(watched, event);
    }
    Row* owner = rowOf(watched);
    if (owner == nullptr)
        return QWidget::eventFilter(watched, event);

    if (watched == owner->valueBox) {
        switch (event->type()) {
        case QEvent::FocusIn: {
            closeListsExcept(owner);
            // The window coming back to the front returns the focus; that opens nothing.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (!m_quietFocus && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                openList(*owner);
            break;
        }
        case QEvent::MouseButtonPress:
            // A box that kept the focus after a choice opens its list again when clicked.
            if (owner->valueBox->hasFocus() && !(owner->list && owner->list->isVisible()))
                openList(*owner);
            break;
        case QEvent::KeyPress:
            return valueBoxKey(*owner, static_cast<QKeyEvent*>(event));
        default:
            break;
        }
    } else if (event->type() == QEvent::KeyPress) {
        return listKey(*owner, static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

bool SettingsPageWidget::valueBoxKey(Row& row, QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (key->modifiers() & Qt::AltModifier)
            break;
        [[fallthrough]];
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!hasList(row))
            return false;
        if (!(row.list && row.list->isVisible()))
            openList(row);
        // The list moves its selection, which chooses (and closes it).
        QCoreApplication::sendEvent(row.list, key);
        return true;
    case Qt::Key_Escape:
        closeList(row);
        return true; // never closes the window from a value box
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row.list && row.list->isVisible() && row.list->currentRow() != row.position) {
            choose(row); // the option typed to
            return true;
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_F4:
        break;
    default:
        if (!hasList(row) || !m_typeAhead.takes(*key))
            return false;
        if (!(row.list && row.list->isVisible()))
            openList(row);
        jumpTo(row, *key);
        return true;
    }
    // Enter, Space, F4 and Alt+Down: into the list.
    if (!hasList(row))
        return true;
    if (!(row.list && row.list->isVisible()))
        openList(row);
    row.list->setFocus(Qt::OtherFocusReason);
    return true;
}

bool SettingsPageWidget::listKey(Row& row, QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Escape:
        closeList(row); // without a change; the focus returns to the value box
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(row);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        closeList(row);
        QCoreApplication::sendEvent(row.valueBox, key);
        return true;
    default:
        if (!m_typeAhead.takes(*key))
            return false;
        jumpTo(row, *key);
        return true;
    }
}

// The typed option is highlighted and shown, not yet chosen: more keys may follow, and Enter or a
// click chooses it.
void SettingsPageWidget::jumpTo(Row& row, const QKeyEvent& key) {
    const int found = m_typeAhead.jump(*row.list, key);
    if (found < 0)
        return;
    const QSignalBlocker blocker(row.list);
    row.list->setCurrentRow(found);
    row.list->scrollToItem(row.list->item(found), QAbstractItemView::PositionAtCenter);
}

bool SettingsPageWidget::helpBoxKey(QKeyEvent* key) {
    if (m_layout.helpInput == HelpInput::AnyCharacter || key->text().isEmpty())
        return false;
    const QChar typed = key->text().front();
    if (!typed.isPrint())
        return false;
    return !typed.isDigit(); // other characters are swallowed
}

} // namespace tunerhub

namespace tunerhub {

void SettingsPageWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SettingsPageWidget::retranslate() {
    m_helpBox->setAccessibleName(tr("Help"));
    for (Row& row : m_rows) {
        const QString caption = captionText(*row.descriptor);
        row.label->setText(caption);
        row.valueBox->setAccessibleName(caption);
        static_cast<ValueBox*>(row.valueBox)->setDescription(displayText(row.descriptor->helpText));
        if (row.list != nullptr) {
            row.list->setAccessibleName(tr("%1 options").arg(caption));
            for (int i = 0; i < row.list->count(); ++i)
                row.list->item(i)->setText(shown(row.descriptor->shownOptions[static_cast<std::size_t>(i)]));
            // Sized again to the new words.
            fitOptionList(*row.list, toPixels(row.layout->optionListRect), listBounds());
        }
    }
    // The values as they are, unsent ones too, only in other words.
    putValueTexts();
    if (*m_helpSource != '\0' && m_helpText != QStringLiteral(" "))
        setHelpText(displayText(m_helpSource));
}

} // namespace tunerhub
