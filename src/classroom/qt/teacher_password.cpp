/*
 * Makes sure the store holds a hash of the teacher's password before the server runs. The password
 * comes from the first line of a file or from a terminal prompt, passes one length check for both,
 * and is stored only as a hash. When no usable password is found, a reason is printed and the
 * result is false.
 */
#include "classroom/qt/teacher_password.h"

#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <iostream>

#include "classroom/secrets.h"

namespace {

constexpr int kShortestPassword = 8;

std::optional<std::string> FromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = file.readLine(1024);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line.toStdString();
}

std::string AskHidden(const char* prompt) {
    std::fprintf(stderr, "%s", prompt);
    termios saved{};
    // tcgetattr fails when the input is no terminal, and then the echo settings are neither
    // changed nor restored.
    const bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::fprintf(stderr, "\n");
    return line;
}

std::optional<std::string> FromTerminal() {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string first = AskHidden("Пароль учителя для страницы класса: ");
        const std::string second = AskHidden("Ещё раз: ");
        if (first == second)
            return first;
        std::fprintf(stderr, "Пароли не совпали.\n");
    }
    return std::nullopt;
}

}  // namespace

bool EnsureTeacherPassword(IClassroomStore& store, const QString& passwordFile) {
    // A stored hash is enough only when no file is named; a file replaces the hash on every start.
    if (passwordFile.isEmpty() && store.TeacherPasswordHash())
        return true;
    std::optional<std::string> password;
    if (!passwordFile.isEmpty()) {
        password = FromFile(passwordFile);
        if (!password) {
            std::fprintf(stderr, "orbelin-classroom: не читается файл пароля %s\n", qPrintable(passwordFile));
            return false;
        }
    } else if (isatty(STDIN_FILENO)) {
        password = FromTerminal();
    } else {
        std::fprintf(stderr, "orbelin-classroom: пароль учителя не задан: запустите сервер в терминале"
                             " или укажите --teacher-password-file\n");
        return false;
    }
    // An absent password here means three mismatched attempts. The size is taken in QString units,
    // not UTF-8 bytes: seven Cyrillic letters are 14 bytes but count as 7 and are refused.
    if (!password || QString::fromStdString(*password).size() < kShortestPassword) {
        std::fprintf(stderr, "orbelin-classroom: пароль учителя должен быть не короче %d знаков\n", kShortestPassword);
        return false;
    }
    store.SetTeacherPasswordHash(PasswordHash(*password));
    return true;
}
