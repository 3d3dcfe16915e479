/*
 * Builds the manual's window and keeps its topic list and detail pane in step with two pieces of
 * state: the text in the search field and `selection_`. A change to either ends in
 * `refreshDetail`, which asks `shownTopic` what to show and has `showTopic` rebuild the page only
 * if that differs from what is there. `refreshList` refills the list with its signals blocked, so
 * a search can hide the selected row without clearing `selection_`. The page keeps its outer
 * widget and layout for the view's lifetime, while the column inside is replaced with each new
 * topic.
 */
#include "VeskerAutomation/Help/HelpView.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Help/HelpBlockViews.h"
#include "VeskerAutomation/Help/HelpMarkdown.h"
#include "VeskerAutomation/Help/HelpTopics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int sidebarMinimum = 200;
constexpr int sidebarIdeal = 220;
constexpr int sidebarMaximum = 280;
constexpr int columnWidth = 640;
constexpr int columnPadding = 28;

// Sidebar rows with some air, as a list of topics reads better than a dense table. A title
// longer than the sidebar is wide wraps onto a second line rather than losing its end.
class TopicRowDelegate : public QStyledItemDelegate {
public:
    explicit TopicRowDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem wrapped = option;
        initStyleOption(&wrapped, index);
        wrapped.features |= QStyleOptionViewItem::WrapText;
        // The height of 10,000 is only headroom, so that the width alone decides where the title
        // wraps.
        wrapped.rect = QRect(0, 0, list_->viewport()->width(), 10'000);
        QSize size = QStyledItemDelegate::sizeHint(wrapped, index);
        size.setWidth(qMin(size.width(), list_->viewport()->width()));
        size.setHeight(qMax(size.height() + 6, 24));
        return size;
    }

private:
    QListWidget* list_;
};

class HorizontalRule : public QWidget {
public:
    explicit HorizontalRule(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    // The colour is looked up at each paint, so the rule follows a palette change.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), palette().color(QPalette::Mid)); }
};

} // namespace

HelpView::HelpView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(860, 560);

    auto* sidebar = new QWidget;
    sidebar->setMinimumWidth(sidebarMinimum);
    sidebar->setMaximumWidth(sidebarMaximum);
    sidebar->setBackgroundRole(QPalette::AlternateBase);
    sidebar->setAutoFillBackground(true);
    auto* sidebarLayout = new QVBoxLayout(sidebar);
    sidebarLayout->setContentsMargins(10, 10, 10, 10);
    sidebarLayout->setSpacing(8);
    search_ = new QLineEdit(sidebar);
    search_->setPlaceholderText(QStringLiteral("Search the manual"));
    search_->setFont(ViewFonts::ui(13));
    list_ = new QListWidget(sidebar);
    list_->setFont(ViewFonts::ui(12));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setWordWrap(true);
    // Lays the rows out again when the sidebar is resized, since their wrapped heights depend on
    // its width.
    list_->setResizeMode(QListView::Adjust);
    // Lets the sidebar's own background show through behind the rows.
    list_->viewport()->setAutoFillBackground(false);
    // The view does not take ownership of a delegate; this one is freed because the list is its
    // parent.
    list_->setItemDelegate(new TopicRowDelegate(list_));
    sidebarLayout->addWidget(search_);
    sidebarLayout->addWidget(list_, 1);

    detail_ = new QScrollArea;
    detail_->setFrameShape(QFrame::NoFrame);
    detail_->setWidgetResizable(true);
    detail_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detail_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    page_ = new QWidget;
    page_->setBackgroundRole(QPalette::Window);
    page_->setAutoFillBackground(true);
    // `showTopic` casts the page's layout to this type, so the two must change together.
    auto* pageLayout = new QHBoxLayout(page_);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    detail_->setWidget(page_);

    auto* splitter = new QSplitter(Qt::Horizontal);
    // Without this the sidebar could be dragged shut despite its minimum width.
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(1);
    splitter->addWidget(sidebar);
    splitter->addWidget(detail_);
    // Extra window width goes to the detail pane, and the sidebar keeps its size.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({sidebarIdeal, 940 - sidebarIdeal});

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(12, 12, 12, 12);
    buttonRow->addStretch(1);
    done_ = new QPushButton(QStringLiteral("Done"));
    done_->setFont(ViewFonts::ui(13));
    // Return in the search field must not close the manual.
    done_->setAutoDefault(false);
    done_->setDefault(false);
    buttonRow->addWidget(done_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter, 1);
    layout->addWidget(new HorizontalRule(this));
    layout->addLayout(buttonRow);

    connect(done_, &QPushButton::clicked, this, &HelpView::doneClicked);
    connect(search_, &QLineEdit::textChanged, this, [this] {
        refreshList();
        refreshDetail();
    });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        // A row deselected (Ctrl+click) leaves no selection, and the pane follows it.
        const QList<QListWidgetItem*> chosen = list_->selectedItems();
        // Single selection means at most one item here. Its text is the topic's title, which is
        // the key `HelpTopics::shown` looks for.
        selection_ = chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen.first()->text());
        refreshDetail();
    });

    refreshList();
    refreshDetail();
}

QString HelpView::query() const
{
    return search_->text();
}

void HelpView::setQuery(const QString& query)
{
    // Goes through `textChanged`, which refreshes both sides; setting the text already there emits
    // nothing and so does no work.
    search_->setText(query);
}

void HelpView::setSelection(const std::optional<QString>& title)
{
    if (selection_ == title)
        return;
    // A title the query hides is kept too: the pane falls back to the first listed topic until the
    // query lists it again.
    selection_ = title;
    refreshList();
    refreshDetail();
}

QStringList HelpView::listedTitles() const
{
    QStringList titles;
    for (int row = 0; row < list_->count(); ++row)
        titles << list_->item(row)->text();
    return titles;
}

std::optional<HelpTopic> HelpView::shownTopic() const
{
    return HelpTopics::shown(HelpTopics::matching(query()), selection_);
}

QSize HelpView::sizeHint() const
{
    return {940, 680};
}

void HelpView::refreshList()
{
    // Clearing would otherwise report an empty selection, and the handler would reset `selection_`
    // before the loop below could restore it.
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (const HelpTopic& topic : HelpTopics::matching(query())) {
        auto* item = new QListWidgetItem(topic.title, list_);
        if (selection_ && topic.title == *selection_) {
            list_->setCurrentItem(item);
            item->setSelected(true);
        }
    }
    // The pane may still show the first topic by fallback, but no row is marked as chosen.
    if (list_->selectedItems().isEmpty())
        list_->setCurrentRow(-1);
}

void HelpView::refreshDetail()
{
    const std::optional<HelpTopic> topic = shownTopic();
    if (detailBuilt_) {
        // The same topic keeps its page and scroll position while the query changes around it.
        if (topic && shownTitle_ == topic->title)
            return;
        // The page quotes the query, so a different query that also finds nothing still needs a
        // rebuild.
        if (!topic && !shownTitle_ && shownEmptyQuery_ == query())
            return;
    }
    // Taken before `showTopic`, which sets `detailBuilt_`; the very first page is thus left
    // unscrolled.
    const bool scroll = detailBuilt_ && topic;
    showTopic(topic);
    if (scroll)
        scrollToTitle();
}

void HelpView::showTopic(const std::optional<HelpTopic>& topic)
{
    // Takes the old title label with it, so `title_` is cleared at once and stays null on the page
    // without results.
    delete column_;
    title_ = nullptr;
    column_ = new QWidget(page_);
    auto* pageLayout = static_cast<QHBoxLayout*>(page_->layout());
    // Drops what is left in the layout, such as the old stretch, so that spacers do not pile up.
    while (pageLayout->count() > 0)
        delete pageLayout->takeAt(0);

    if (topic) {
        // 640 for the text plus 28 on each side gives 696; the stretch added after the column
        // takes any width beyond that.
        column_->setMaximumWidth(columnWidth + 2 * columnPadding);
        auto* stack = new QVBoxLayout(column_);
        stack->setContentsMargins(columnPadding, columnPadding, columnPadding, columnPadding);
        stack->setSpacing(10);
        title_ = new QLabel(column_);
        title_->setTextFormat(Qt::PlainText);
        title_->setText(topic->title);
        title_->setFont(ViewFonts::ui(22, QFont::DemiBold));
        title_->setWordWrap(true);
        title_->setContentsMargins(0, 0, 0, 2);
        stack->addWidget(title_);
        for (const HelpMarkdown::Block& block : HelpMarkdown::blocks(topic->body))
            stack->addWidget(HelpBlockViews::create(block, column_));
        stack->addStretch(1);
        pageLayout->addWidget(column_, 1);
        pageLayout->addStretch(0);
        shownTitle_ = topic->title;
        shownEmptyQuery_.clear();
    } else {
        // Nothing matches: say so, for the query typed.
        auto* stack = new QVBoxLayout(column_);
        stack->setContentsMargins(40, 40, 40, 40);
        stack->setSpacing(8);
        auto* headline = new QLabel(column_);
        // Plain text, so that a typed query such as <b> appears as typed.
        headline->setTextFormat(Qt::PlainText);
        headline->setText(QStringLiteral("No Results for \u201C%1\u201D").arg(query()));
        headline->setFont(ViewFonts::ui(17, QFont::DemiBold));
        headline->setWordWrap(true);
        headline->setAlignment(Qt::AlignCenter);
        auto* message = new QLabel(QStringLiteral("Check the spelling or try a new search."), column_);
        message->setFont(ViewFonts::ui(13));
        message->setForegroundRole(QPalette::PlaceholderText);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        stack->addStretch(1);
        stack->addWidget(headline);
        stack->addWidget(message);
        stack->addStretch(1);
        pageLayout->addWidget(column_, 1);
        shownTitle_.reset();
        shownEmptyQuery_ = query();
    }
    // A child created under a visible parent starts hidden, so later pages need this.
    column_->show();
    detailBuilt_ = true;
}

void HelpView::scrollToTitle()
{
    // At once, so that the old position is not seen, and again once the new page is laid out.
    detail_->verticalScrollBar()->setValue(columnPadding);
    // The wait lets the scroll range catch up with the new page. By then another search may have
    // removed the title, hence the check.
    QTimer::singleShot(0, this, [this] {
        if (title_)
            detail_->verticalScrollBar()->setValue(title_->mapTo(page_, QPoint(0, 0)).y());
    });
}
