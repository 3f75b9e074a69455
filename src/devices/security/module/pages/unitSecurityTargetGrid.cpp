/*
 * Sets up the shared target grids and fills them with one request per target. A page passes its
 * request as a function; the function leaves the answer in a record that is cleared before each
 * call, checked for the right target number where the page wants that, and then shown as a row.
 * The count returned covers the rows shown, also when the read stops early. The column widths are
 * worked out again at every resize or show of a grid.
 */
#include "devices/security/module/pages/unitSecurityTargetGrid.h"

#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetDisplay.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TargetNumberAt = 4;   // SecurityTargetInfo byte 4: the target's index (number - 1)
constexpr const char* ColumnsFollowWidth = "securityColumnsFollowWidth";
constexpr double ColumnParts[] = {0.10, 0.11, 0.11, 0.20, 0.14, 0.14, 0.14};

void SetColumnWidths(TZanStringGrid* grid)
{
    // Column 0 keeps its width and the others share the rest: with 600 in all and 40 for column 0,
    // column 4 gets 0.20 * 560 = 112. The parts add up to 0.94, so a little room is left before
    // the captions are taken into account.
    const int width = grid->width() - grid->ColWidths(0);
    for (int col = 1; col < SecurityTargetGridColumns; ++col)
        grid->SetColWidths(col, int(std::lround(width * ColumnParts[col - 1])));
    WidenColumnsToCaptions(grid);
}

// The layout file sizes the grid after its headings are set: the columns follow every size it gets.
class TColumnsFollowWidth final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds only because InitSecurityTargetGrid installs this filter on nothing but a
        // TZanStringGrid.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            SetColumnWidths(static_cast<TZanStringGrid*>(watched));
        // False lets the grid handle the event itself as well.
        return false;
    }
};

} // namespace

void InitSecurityTargetGrid(TZanStringGrid* grid)
{
    grid->SetColCount(SecurityTargetGridColumns);
    grid->SetRowCount(2);
    grid->SetFixedRows(1);
    const QString titles[] = {GetLanguageText("frmPanel", "00285"),
                              GetLanguageText("frmSensorTouchPoint", "03313"),
                              GetLanguageText("frmSensorTouchPoint", "03314"),
                              GetLanguageText("frmSensorTouchPoint", "03315"),
                              GetLanguageText("frmSensorTouchPoint", "03316"),
                              GetLanguageText("frmSensorTouchPoint", "03317"),
                              GetLanguageText("frmSensorTouchPoint", "03319")};
    for (int col = 1; col < SecurityTargetGridColumns; ++col)
        grid->SetCells(col, 0, titles[col - 1]);
    SetColumnWidths(grid);
    // The pages call this from SetCaptions, which can run more than once; the property on the grid
    // keeps a second filter from being added. The grid owns the filter.
    if (!grid->property(ColumnsFollowWidth).toBool()) {
        grid->setProperty(ColumnsFollowWidth, true);
        grid->installEventFilter(new TColumnsFollowWidth(grid));
    }
}

void ClearTargetGrid(TZanStringGrid* grid)
{
    ClearGridCells(grid);
}

int ReadSecurityTargetGrid(TZanStringGrid* grid, int from, int to, const TSecurityTargetRequest& request,
                           bool repeatUntilEcho, const QString& caption)
{
    return ReadTargetGridFrom(grid, from, to, {SecurityTargetInfo, true}, request, repeatUntilEcho, caption);
}

int ReadTargetGridFrom(TZanStringGrid* grid, int from, int to, TSecurityTargetRecord record,
                       const TSecurityTargetRequest& request, bool repeatUntilEcho, const QString& caption)
{
    ClearTargetGrid(grid);
    if (to < from) {
        grid->SetRowCount(2);
        return 0;
    }
    // One row more than the targets, for the heading: targets 3..5 need 5 - 3 + 2 = 4 rows.
    grid->SetRowCount(to - from + 2);
    // The number byte 4 must show for a target: for target 3 it is 2 when the record counts from
    // 0, and 3 otherwise. The request itself gets number - 1 in both cases.
    const auto numberOf = [&](int number) { return quint8(record.ZeroBased ? number - 1 : number); };
    const auto clear = [&] { std::fill(record.Bytes.begin(), record.Bytes.end(), quint8(0)); };
    int read = 0;
    for (int number = from; number <= to; ++number) {
        const quint8 asked = numberOf(number);
        // Bytes of the target before must not end up in this row. The record is a span, so this
        // clears the caller's own buffer.
        clear();
        if (!request(quint8(number - 1)))
            return read;
        // The first request is followed by at most four more, so a target is asked for five times
        // before the message appears. With the echo check on, the record must be at least five
        // bytes long.
        for (int again = 0; repeatUntilEcho && record.Bytes[TargetNumberAt] != asked; ++again) {
            if (again == SecurityTargetEchoTries) {
                ShowMessageBox(GetLanguageText("public", "99915"), caption);
                return read;
            }
            clear();
            if (!request(quint8(number - 1)))
                return read;
        }
        ShowTargetInGrid(record.Bytes, int(record.Bytes.size()) - 1, from, grid, record.ZeroBased);
        ++read;
    }
    return read;
}
