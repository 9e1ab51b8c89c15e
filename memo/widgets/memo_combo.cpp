/*
 * Shows one string model either through an editable drop-down combo box or through a line edit
 * above an always-open list, with the text line as the edited memo in both. Program changes to the
 * list run inside keepingText, which raises updating_ so that list moves choose nothing, then
 * restores the typed text. choose is the one place that copies an entry into the text line and
 * raises Click. chosenByPress_ ties a mouse press, the row change and the click together, so that
 * one click chooses once.
 */
#include "memo/widgets/memo_combo.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

#include <utility>

namespace memo {

MemoCombo::MemoCombo(bool alwaysOpen, QWidget* parent)
    : QWidget(parent), model_(new QStringListModel(this)) {
    if (alwaysOpen)
        buildAlwaysOpen();
    else
        buildDropDown();
}

void MemoCombo::buildDropDown() {
    combo_ = new QComboBox(this);
    combo_->setEditable(true);
    combo_->setModel(model_);
    // Typed text is the edited memo: it must neither join the list nor be completed from it.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    edit_ = combo_->lineEdit();
    // The combo box would choose the entry matching the typed text when editing ends.
    disconnect(edit_, &QLineEdit::editingFinished, combo_, nullptr);
    connect(combo_, &QComboBox::activated, this, &MemoCombo::choose);
    setFocusProxy(combo_);
}

void MemoCombo::buildAlwaysOpen() {
    edit_ = new QLineEdit(this);
    list_ = new QListView(this);
    list_->setModel(model_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fires when a press moves the current row; the flag then tells the click that follows that
    // the choice is already made.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (updating_ || !current.isValid())
                    return;
                choose(current.row());
                chosenByPress_ = true;
            });
    // A click on the entry already chosen chooses it again, as a list box does; a click that
    // moved the choice has raised Click already.
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (!std::exchange(chosenByPress_, false))
            choose(index.row());
    });
    setFocusProxy(edit_);
}

bool MemoCombo::eventFilter(QObject* watched, QEvent* e) {
    // Each press clears the flag first, so a press on the row already current, which moves
    // nothing, leaves the click to choose it.
    if (e->type() == QEvent::MouseButtonPress)
        chosenByPress_ = false;
    return QWidget::eventFilter(watched, e);
}

void MemoCombo::resizeEvent(QResizeEvent*) {
    if (combo_) {
        combo_->setGeometry(rect());
        return;
    }
    // The text line takes its preferred height, and the list fills the rest.
    const int line = edit_->sizeHint().height();
    edit_->setGeometry(0, 0, width(), line);
    list_->setGeometry(0, line, width(), height() - line);
}

QString MemoCombo::text() const {
    return edit_->text();
}

void MemoCombo::setText(const QString& text) {
    edit_->setText(text);
}

QStringList MemoCombo::items() const {
    return model_->stringList();
}

int MemoCombo::count() const {
    return model_->rowCount();
}

// Changing the model can move the current entry, and an editable combo box writes that entry into
// its line edit, so the typed text is saved and put back afterwards.
template <class F> void MemoCombo::keepingText(F change) {
    const QString typed = edit_->text();
    updating_ = true;
    change();
    updating_ = false;
    edit_->setText(typed);
}

void MemoCombo::clear() {
    keepingText([this] { model_->setStringList({}); });
}

void MemoCombo::addItem(const QString& text) {
    insertItem(count(), text);
}

void MemoCombo::insertItem(int position, const QString& text) {
    keepingText([&] {
        model_->insertRows(position, 1);
        model_->setData(model_->index(position), text);
    });
}

void MemoCombo::removeItem(int position) {
    keepingText([&] { model_->removeRows(position, 1); });
}

int MemoCombo::currentIndex() const {
    if (combo_)
        return combo_->currentIndex();
    const QModelIndex current = list_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void MemoCombo::setCurrentIndex(int index) {
    if (index < 0 || index >= count())
        return;
    // The handler is held off while the view moves, and choose runs once afterwards, so Click is
    // raised exactly once; activated comes only from the user.
    updating_ = true;
    if (combo_)
        combo_->setCurrentIndex(index);
    else
        list_->setCurrentIndex(model_->index(index));
    updating_ = false;
    choose(index);
}

void MemoCombo::showChosen(int index) {
    const bool inList = index >= 0 && index < count();
    keepingText([&] {
        if (combo_)
            combo_->setCurrentIndex(inList ? index : -1);
        else if (inList)
            list_->setCurrentIndex(model_->index(index));
        else
            list_->selectionModel()->clear();
    });
}

void MemoCombo::choose(int index) {
    edit_->setText(model_->index(index).data().toString());
    emit Click();
}

} // namespace memo
