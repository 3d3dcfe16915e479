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
    explicit TopicRowDelegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem wrapped = option;
        initStyleOption(&wrapped, index);
        wrapped.features |= QStyleOptionViewItem::WrapText;
        wrapped.rect = QRect(0, 0, m_list->viewport()->width(), 10'000);
        QSize size = QStyledItemDelegate::sizeHint(wrapped, index);
        size.setWidth(qMin(size.width(), m_list->viewport()->width()));
        size.setHeight(qMax(size.height() + 6, 24));
        return size;
    }

private:
    QListWidget* m_list;
};

class HorizontalRule : public QWidget {
public:
    explicit HorizontalRule(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Mid));
    }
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
    m_search = new QLineEdit(sidebar);
    m_search->setPlaceholderText(QStringLiteral("Search the manual"));
    m_search->setFont(ViewFonts::ui(13));
    m_list = new QListWidget(sidebar);
    m_list->setFont(ViewFonts::ui(12));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setItemDelegate(new TopicRowDelegate(m_list));
    sidebarLayout->addWidget(m_search);
    sidebarLayout->addWidget(m_list, 1);

    m_detail = new QScrollArea;
    m_detail->setFrameShape(QFrame::NoFrame);
    m_detail->setWidgetResizable(true);
    m_detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detail->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_page = new QWidget;
    m_page->setBackgroundRole(QPalette::Window);
    m_page->setAutoFillBackground(true);
    auto* pageLayout = new QHBoxLayout(m_page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    m_detail->setWidget(m_page);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(1);
    splitter->addWidget(sidebar);
    splitter->addWidget(m_detail);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({sidebarIdeal, 940 - sidebarIdeal});

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(12, 12, 12, 12);
    buttonRow->addStretch(1);
    m_done = new QPushButton(QStringLiteral("Done"));
    m_done->setFont(ViewFonts::ui(13));
    // Return in the search field must not close the manual.
    m_done->setAutoDefault(false);
    m_done->setDefault(false);
    buttonRow->addWidget(m_done);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter, 1);
    layout->addWidget(new HorizontalRule(this));
    layout->addLayout(buttonRow);

    connect(m_done, &QPushButton::clicked, this, &HelpView::doneClicked);
    connect(m_search, &QLineEdit::textChanged, this, [this] {
        refreshList();
        refreshDetail();
    });
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        // A row deselected (Ctrl+click) leaves no selection, and the pane follows it.
        const QList<QListWidgetItem*> chosen = m_list->selectedItems();
        m_selection = chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen.first()->text());
        refreshDetail();
    });

    refreshList();
    refreshDetail();
}

QString HelpView::query() const
{
    return m_search->text();
}

void HelpView::setQuery(const QString& query)
{
    m_search->setText(query);
}

void HelpView::setSelection(const std::optional<QString>& title)
{
    if (m_selection == title)
        return;
    m_selection = title;
    refreshList();
    refreshDetail();
}

QStringList HelpView::listedTitles() const
{
    QStringList titles;
    for (int row = 0; row < m_list->count(); ++row)
        titles << m_list->item(row)->text();
    return titles;
}

std::optional<HelpTopic> HelpView::shownTopic() const
{
    return HelpTopics::shown(HelpTopics::matching(query()), m_selection);
}

QSize HelpView::sizeHint() const
{
    return {940, 680};
}

void HelpView::refreshList()
{
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const HelpTopic& topic : HelpTopics::matching(query())) {
        auto* item = new QListWidgetItem(topic.title, m_list);
        if (m_selection && topic.title == *m_selection) {
            m_list->setCurrentItem(item);
            item->setSelected(true);
        }
    }
    if (m_list->selectedItems().isEmpty())
        m_list->setCurrentRow(-1);
}

void HelpView::refreshDetail()
{
    const std::optional<HelpTopic> topic = shownTopic();
    if (m_detailBuilt) {
        if (topic && m_shownTitle == topic->title)
            return;
        if (!topic && !m_shownTitle && m_shownEmptyQuery == query())
            return;
    }
    const bool scroll = m_detailBuilt && topic;
    showTopic(topic);
    if (scroll)
        scrollToTitle();
}

void HelpView::showTopic(const std::optional<HelpTopic>& topic)
{
    delete m_column;
    m_title = nullptr;
    m_column = new QWidget(m_page);
    auto* pageLayout = static_cast<QHBoxLayout*>(m_page->layout());
    while (pageLayout->count() > 0)
        delete pageLayout->takeAt(0);

    if (topic) {
        m_column->setMaximumWidth(columnWidth + 2 * columnPadding);
        auto* stack = new QVBoxLayout(m_column);
        stack->setContentsMargins(columnPadding, columnPadding, columnPadding, columnPadding);
        stack->setSpacing(10);
        m_title = new QLabel(m_column);
        m_title->setTextFormat(Qt::PlainText);
        m_title->setText(topic->title);
        m_title->setFont(ViewFonts::ui(22, QFont::DemiBold));
        m_title->setWordWrap(true);
        m_title->setContentsMargins(0, 0, 0, 2);
        stack->addWidget(m_title);
        for (const HelpMarkdown::Block& block : HelpMarkdown::blocks(topic->body))
            stack->addWidget(HelpBlockViews::create(block, m_column));
        stack->addStretch(1);
        pageLayout->addWidget(m_column, 1);
        pageLayout->addStretch(0);
        m_shownTitle = topic->title;
        m_shownEmptyQuery.clear();
    } else {
        // Nothing matches: say so, for the query typed.
        auto* stack = new QVBoxLayout(m_column);
        stack->setContentsMargins(40, 40, 40, 40);
        stack->setSpacing(8);
        auto* headline = new QLabel(m_column);
        headline->setTextFormat(Qt::PlainText);
        headline->setText(QStringLiteral("No Results for \u201C%1\u201D").arg(query()));
        headline->setFont(ViewFonts::ui(17, QFont::DemiBold));
        headline->setWordWrap(true);
        headline->setAlignment(Qt::AlignCenter);
        auto* message = new QLabel(QStringLiteral("Check the spelling or try a new search."), m_column);
        message->setFont(ViewFonts::ui(13));
        message->setForegroundRole(QPalette::PlaceholderText);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        stack->addStretch(1);
        stack->addWidget(headline);
        stack->addWidget(message);
        stack->addStretch(1);
        pageLayout->addWidget(m_column, 1);
        m_shownTitle.reset();
        m_shownEmptyQuery = query();
    }
    m_column->show();
    m_detailBuilt = true;
}

void HelpView::scrollToTitle()
{
    // At once, so that the old position is not seen, and again once the new page is laid out.
    m_detail->verticalScrollBar()->setValue(columnPadding);
    QTimer::singleShot(0, this, [this] {
        if (m_title)
            m_detail->verticalScrollBar()->setValue(m_title->mapTo(m_page, QPoint(0, 0)).y());
    });
}
