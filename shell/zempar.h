#pragma once
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/screen.h"

// The password settings: the access code (the caption of the hidden label lblParol) and the
// password switch (Option1 "Включено" selected: waking the lock screen asks for the code).
class ZemPar : public ui::Screen {
public:
    ZemPar();

    ui::Label& lblParol() const { return *m_lblParol; }
    ui::Frame& frame1() const { return *m_frame1; }
    ui::OptionButton& option1() const { return *m_option1; }
    ui::OptionButton& option2() const { return *m_option2; }
    ui::Image& image1() const { return *m_image1; }

private:
    ui::Frame* m_frame1 = nullptr;
    ui::OptionButton* m_option2 = nullptr;
    ui::OptionButton* m_option1 = nullptr;
    ui::Label* m_lblParol = nullptr;
    ui::Image* m_image1 = nullptr;
};
