#pragma once
#include <QString>

// The learner's place in a class as the settings keep it. The token is the
// learner's key to the class: kept here, never shown or logged.
struct TClassroomSettings {
    QString Server;    // "IP сервера:", empty for no classroom
    QString Name;      // the learner's name
    QString Code;      // the class code the learner joined with
    QString Token;     // given by the server on joining
    QString ClassName; // "10А"

    bool Joined() const { return !Server.isEmpty() && !Token.isEmpty(); }

    static TClassroomSettings Load();
    void Save() const;
};
