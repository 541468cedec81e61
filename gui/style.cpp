// The look of the controls: a proxy over the toolkit's Fusion style that measures and lays out
// text like the Windows common controls the program's fixed control sizes were chosen for.
#include "gui/gui_internal.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// Narrowest a caption is condensed to rather than clipped (percent of its width). The free faces
// standing in for the program's fonts run up to a few percent wider than the originals.
constexpr int kMinScalePercent = 85;

// Greedy breaking at spaces; a word wider than the line stays whole on a line of its own.
QStringList SplitAtSpaces(const QFontMetrics &metrics, const QString &text, int width) {
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    lines << line;
    return lines;
}

class WindowsLikeStyle : public QProxyStyle {
public:
    WindowsLikeStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
        switch (metric) {
        // Check boxes and options: a 13-pixel box, the caption half a digit's width after it.
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: {
            QFontMetrics metrics = widget ? widget->fontMetrics() : QFontMetrics(QApplication::font());
            return std::max(1, metrics.horizontalAdvance(QLatin1Char('0')) / 2);
        }
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        // A picture larger than its button is centred and cut at the button's frame, which stays whole.
        if (element == CE_PushButtonLabel) {
            auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            if (button && !button->icon.isNull()) {
                painter->save();
                painter->setClipRect(option->rect.adjusted(2, 2, -2, -2), Qt::IntersectClip);
                QProxyStyle::drawControl(element, option, painter, widget);
                painter->restore();
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Captions of labels, buttons, check boxes and options, laid out by GuiLayoutCaption.
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole role) const override {
        if (!GuiCaptionLaidOut(text, rect)) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
            return;
        }
        for (const GuiCaptionLine &line : GuiLayoutCaption(painter->font(), rect, flags, text))
            DrawFitted(painter, line, palette, enabled, role);
    }

private:
    // Condensing is a horizontal scale of the painter: a stretched font would be matched to
    // another cut of the family (a condensed face would even come out wider).
    void DrawFitted(QPainter *painter, const GuiCaptionLine &line, const QPalette &palette, bool enabled,
                    QPalette::ColorRole role) const {
        if (line.scale >= 1.0) {
            QProxyStyle::drawItemText(painter, line.rect, line.flags, palette, enabled, line.text, role);
            return;
        }
        painter->save();
        painter->translate(line.rect.left(), 0);
        painter->scale(line.scale, 1.0);
        QRect wide(0, line.rect.top(), int(std::ceil(line.rect.width() / line.scale)), line.rect.height());
        QProxyStyle::drawItemText(painter, wide, line.flags, palette, enabled, line.text, role);
        painter->restore();
    }
};

}  // namespace

bool GuiCaptionLaidOut(const QString &text, const QRect &rect) {
    return !text.isEmpty() && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('&')) && rect.width() > 0;
}

// Lines break at spaces only, as static text does; a line a little too wide for its control is
// condensed instead of losing letters.
std::vector<GuiCaptionLine> GuiLayoutCaption(const QFont &font, const QRect &rect, int flags, const QString &text) {
    const QFontMetrics metrics(font);
    const int width = rect.width();
    QStringList lines;
    // Where a second line would hardly show, a line that condensing can fit stays whole.
    const int needed = metrics.horizontalAdvance(text);
    bool one_line = rect.height() < 2 * metrics.height() && needed * kMinScalePercent <= width * 100;
    if (!(flags & Qt::TextWordWrap) || one_line || needed <= width) lines << text;
    else lines = SplitAtSpaces(metrics, text, width);
    const int line_height = metrics.lineSpacing();
    const int block = int(lines.size() - 1) * line_height + metrics.height();
    int top = rect.top();
    if (flags & Qt::AlignBottom) top = rect.bottom() + 1 - block;
    else if (flags & Qt::AlignVCenter) top = rect.top() + (rect.height() - block) / 2;
    const int line_flags =
        (flags & Qt::AlignHorizontal_Mask) |
        (flags & ~(Qt::AlignVertical_Mask | Qt::AlignHorizontal_Mask | Qt::TextWordWrap | Qt::TextWrapAnywhere));
    std::vector<GuiCaptionLine> out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        GuiCaptionLine line;
        line.text = lines[i];
        line.rect = QRect(rect.left(), top + int(i) * line_height, width, metrics.height());
        if (lines.size() == 1) line.rect = rect;  // one line keeps the caller's vertical alignment
        line.flags = lines.size() == 1 ? (line_flags | (flags & Qt::AlignVertical_Mask)) : (line_flags | Qt::AlignTop);
        const qreal fits = QFontMetricsF(font).horizontalAdvance(line.text);
        if (fits > width && fits * kMinScalePercent <= width * 100.0) line.scale = width / fits;
        out.push_back(line);
    }
    return out;
}

void GuiInstallStyle() { QApplication::setStyle(new WindowsLikeStyle); }
