// The splash window: the tick count that closes it, the keys and clicks that close it, what
// lies where on it, its texts and its tiled background.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "dialogs/frm_splash.h"
#include "dialogs/splash_art.h"

namespace {

using dialogs::frmSplash;
using Element = frmSplash::Element;
using Press = frmSplash::Press;

TEST(Splash, ClosesOnTheSeventhTickNotTheSixth)
{
    frmSplash splash({1, 0, 0});
    splash.show();
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_EQ(splash.Timer1->interval(), 1000);
    for (int tick = 1; tick <= 6; ++tick) {
        splash.Timer1_Timer();
        ASSERT_TRUE(splash.isVisible()) << tick;
    }
    splash.Timer1_Timer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.Ticks(), 7);
    EXPECT_FALSE(splash.Timer1->isActive());
}

TEST(Splash, ClosingRuleOfClicksAndKeys)
{
    struct Case {
        Element element;
        bool click, doubleClick;
    };
    const Case cases[] = {
        {Element::Image1, true, true},          {Element::Background, false, true},
        {Element::CompanyProduct, false, true}, {Element::ProductName, false, true},
        {Element::Platform, false, false},      {Element::Version, false, false},
        {Element::Warning, false, false},       {Element::Copyright, false, false},
        {Element::Company, false, false},       {Element::None, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frmSplash::ClosesOn(c.element, Press::Click), c.click) << int(c.element);
        EXPECT_EQ(frmSplash::ClosesOn(c.element, Press::DoubleClick), c.doubleClick) << int(c.element);
    }
    EXPECT_TRUE(frmSplash::ClosesOnKey(27));
    for (int key : {13, 32, int('A'), int('q'), 0})
        EXPECT_FALSE(frmSplash::ClosesOnKey(key)) << key;
}

TEST(Splash, WhatLiesWhere)
{
    frmSplash splash({1, 0, 0});
    const auto centre = [](const QLabel* l) { return l->geometry().center(); };
    // The framing square covers the left 358 pixels, also where it lies over a text.
    EXPECT_EQ(splash.HitTest(QPoint(5, 5)), Element::Image1);
    EXPECT_EQ(splash.HitTest(QPoint(357, 300)), Element::Image1);
    EXPECT_EQ(splash.HitTest(QPoint(20, 300)), Element::Image1); // over the notice
    // Right of the picture: background, then the texts in front of it.
    EXPECT_EQ(splash.HitTest(QPoint(480, 100)), Element::Background);
    EXPECT_EQ(splash.HitTest(centre(splash.lblVersion[1])), Element::Version);
    EXPECT_EQ(splash.HitTest(centre(splash.lblPlatform[3])), Element::Platform);
    EXPECT_EQ(splash.HitTest(centre(splash.lblCompany)), Element::Company);
    EXPECT_EQ(splash.HitTest(centre(splash.lblCopyright)), Element::Copyright);
    const QRect product = splash.lblCompanyProduct[1]->geometry();
    if (product.right() > 360) {
        EXPECT_EQ(splash.HitTest(QPoint(product.right() - 1, product.center().y())), Element::CompanyProduct);
    }
    EXPECT_EQ(splash.HitTest(QPoint(-1, 0)), Element::None);
    EXPECT_EQ(splash.HitTest(QPoint(499, 0)), Element::None);
}

TEST(Splash, LayoutStackingAndTexts)
{
    frmSplash splash({2, 1, 34});
    // 7485 x 4710 twips of client area inside the dialog border.
    EXPECT_EQ(splash.Client()->size(), QSize(499, 314));
    EXPECT_EQ(splash.size(), QSize(499 + 2 * frmSplash::kBorder, 314 + 2 * frmSplash::kBorder));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.isModal());

    EXPECT_EQ(splash.lblCompanyProduct[1]->text(), "Sparvik");
    EXPECT_EQ(splash.lblPlatform[3]->text(), "Linux");
    EXPECT_EQ(splash.lblPlatform[2]->text(), "Desktop");
    EXPECT_EQ(splash.lblVersion[0]->text(), "Version 2.1.34");
    EXPECT_EQ(splash.lblVersion[1]->text(), "Version 2.1.34");
    EXPECT_EQ(splash.lblProductName[0]->text(), splash.lblProductName[1]->text());
    EXPECT_FALSE(splash.lblProductName[1]->text().isEmpty());
    EXPECT_FALSE(splash.Image2->isVisible());
    EXPECT_EQ(splash.Image1->geometry(), QRect(0, -4, 358, 348));

    // Red copies at their places, black shadows 1 pixel right and lower (the maker line 2).
    EXPECT_EQ(splash.lblCompanyProduct[1]->pos(), QPoint(207, 14));
    EXPECT_EQ(splash.lblCompanyProduct[0]->pos(), QPoint(208, 16));
    EXPECT_EQ(splash.lblProductName[1]->pos(), QPoint(222, 55));
    EXPECT_EQ(splash.lblProductName[0]->pos(), QPoint(223, 56));
    // Right-aligned texts end at their designed right edge: 6075 + 1185 twips is 484 pixels.
    EXPECT_EQ(splash.lblVersion[1]->geometry().right() + 1, 484);
    EXPECT_EQ(splash.lblPlatform[3]->geometry().right() + 1, 485);
    for (QLabel* l : {splash.lblCompanyProduct[1], splash.lblProductName[1], splash.lblPlatform[2],
                      splash.lblPlatform[3], splash.lblVersion[1], splash.lblCopyright, splash.lblCompany})
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    // The notice wraps within its two lines.
    EXPECT_EQ(splash.lblWarning->geometry(), QRect(6, 282, 227, 31));
    EXPECT_LE(splash.lblWarning->heightForWidth(splash.lblWarning->width()), splash.lblWarning->height());

    // Front to back: the picture, then each red copy before its black copy.
    const QObjectList& kids = splash.Client()->children();
    const auto z = [&](QObject* o) { return kids.indexOf(o); };
    EXPECT_GT(z(splash.Image1), z(splash.lblPlatform[3]));
    EXPECT_GT(z(splash.lblPlatform[3]), z(splash.lblPlatform[2]));
    EXPECT_GT(z(splash.lblCompanyProduct[1]), z(splash.lblCompanyProduct[0]));
    EXPECT_GT(z(splash.lblProductName[1]), z(splash.lblProductName[0]));
    EXPECT_GT(z(splash.lblVersion[1]), z(splash.lblVersion[0]));
    EXPECT_GT(z(splash.lblPlatform[0]), z(splash.lblPlatform[1]));
}

// The splash names the platform the program runs on, and no other: no old desktop system.
TEST(Splash, NamesThePlatformItRunsOn)
{
    frmSplash splash({2, 1, 34});
    QStringList texts;
    for (const QLabel* l : splash.Client()->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("Linux"));
    for (const QString& t : texts)
        for (const char* old : {"Windows", "95", "98", "Me/", "NT4", "2000"})
            EXPECT_FALSE(t.contains(QLatin1String(old))) << t.toStdString();
    // Both copies of each platform line say the same.
    EXPECT_EQ(splash.lblPlatform[1]->text(), splash.lblPlatform[3]->text());
    EXPECT_EQ(splash.lblPlatform[0]->text(), splash.lblPlatform[2]->text());
}

TEST(Splash, EscapeClosesOtherKeysDoNot)
{
    frmSplash splash({1, 0, 0});
    splash.show();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(&splash, key);
    EXPECT_TRUE(splash.isVisible());
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.Ticks(), 0); // before the first tick
}

TEST(Splash, MouseOnThePictureAndTheBackground)
{
    frmSplash splash({1, 0, 0});
    splash.show();
    const QPoint border(frmSplash::kBorder, frmSplash::kBorder);
    // A single click right of the picture leaves it open; on a text that is no name too.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, border + QPoint(480, 100));
    QTest::mouseClick(splash.lblVersion[1], Qt::LeftButton, {}, splash.lblVersion[1]->rect().center());
    EXPECT_TRUE(splash.isVisible());
    // A right-button click on the picture does nothing.
    QTest::mouseClick(splash.Image1, Qt::RightButton, {}, QPoint(300, 20));
    EXPECT_TRUE(splash.isVisible());
    // One click on a transparent part of the picture closes it.
    QTest::mouseClick(splash.Image1, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_FALSE(splash.isVisible());

    frmSplash again({1, 0, 0});
    again.show();
    QTest::mouseDClick(&again, Qt::LeftButton, {}, border + QPoint(480, 100));
    EXPECT_FALSE(again.isVisible());
    QTest::mouseRelease(&again, Qt::LeftButton, {}, border + QPoint(480, 100)); // the double click's own release
}

TEST(Splash, BackgroundIsTheTileRepeatedFromTheTopLeft)
{
    frmSplash splash({1, 0, 0});
    const QPixmap tile = dialogs::WoodGrainTile();
    ASSERT_EQ(tile.size(), QSize(250, 250));
    for (QLabel* l : splash.Client()->findChildren<QLabel*>())
        l->hide();
    const QImage shown = splash.Client()->grab().toImage();
    const QImage t = tile.toImage();
    // Two full tiles across and a cut one: 499 = 250 + 249; 314 = 250 + 64.
    for (QPoint p : {QPoint(0, 0), QPoint(249, 249), QPoint(260, 10), QPoint(498, 313), QPoint(5, 300)})
        EXPECT_EQ(shown.pixel(p), t.pixel(p.x() % 250, p.y() % 250)) << p.x() << "," << p.y();
}

TEST(Splash, PicturesHaveTheirSizesAndTheSquareIsTransparentAroundItsArms)
{
    const QImage square = dialogs::FramingSquarePicture().toImage();
    EXPECT_EQ(square.size(), QSize(358, 348));
    EXPECT_TRUE(square.hasAlphaChannel());
    EXPECT_EQ(qAlpha(square.pixel(340, 20)), 0);
    EXPECT_EQ(qAlpha(square.pixel(35, 100)), 255); // the blade
}

} // namespace
