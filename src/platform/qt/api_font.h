#pragma once
#include <QString>
#include <string>

namespace platform::qt {

// Registers a font file of the data tree for the process and makes the face
// name the views ask for resolve to the family the file contains.
class TApiFont {
public:
    // fileName is a data path ("Fonts\Symbo2.ttf"), face the name asked for.
    TApiFont(const std::string& fileName, const std::string& face);
    ~TApiFont();
    TApiFont(const TApiFont&) = delete;
    TApiFont& operator=(const TApiFont&) = delete;

    bool Loaded() const { return Id >= 0; }

private:
    int Id = -1;
    std::string Face;
};

// The family to create for a face name: a registered private face maps to
// its file's family; "Times New Roman", "Arial" and "Courier New", where not
// installed, stand for Liberation Serif, Sans and Mono.
QString FamilyForFace(const std::string& face);

} // namespace platform::qt
