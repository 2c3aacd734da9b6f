#pragma once
#include <QWidget>

class QLabel;

// The borderless picture shown while the trainer starts: logo.jpg of the data
// tree, or the built-in picture when that file cannot be read.
class TLogoForm : public QWidget {
    Q_OBJECT
public:
    explicit TLogoForm(const QString& logoPath);

    // Shows one of the three small pictures near the lower right corner.
    void ShowStage(int index);
    bool LoadedFromFile() const { return FromFile_; }

private:
    QLabel* Image1;
    QLabel* Stages[3];
    bool FromFile_ = false;
};
