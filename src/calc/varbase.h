#pragma once
#include <array>
#include <cstddef>
#include <string>

// A combination record of the symbolic value: how two operands' texts are
// joined and where the result's coefficient comes from.
struct TInfoIC {
    int Mode = 0;
    bool WrapLeft = false;
    bool FullLeft = false;
    bool WrapRight = false;
    bool FullRight = false;
    bool Reversed = false;
};

// Indexed by 3 * (left kind - 1) + (right kind - 1).
using TCombinationTable = std::array<TInfoIC, 9>;

class TVarBase;

// What a two-operand operation is given: the operands and, for multiply and
// divide, the combination table (division uses its first record).
struct TOperands {
    TVarBase* Left = nullptr;
    TVarBase* Right = nullptr;
    const TCombinationTable* Table = nullptr;
};

// The value interface of the calculator. Two-operand operations are called on
// a fresh value, which receives the result.
class TVarBase {
public:
    virtual ~TVarBase() = default;
    virtual void Add(const TOperands& op) = 0;
    virtual void Subtract(const TOperands& op) = 0;
    // Negates op.Left in place.
    virtual void Negate(const TOperands& op) = 0;
    virtual void Multiply(const TOperands& op) = 0;
    virtual void Divide(const TOperands& op) = 0;
    virtual void Power(const TOperands& op) = 0;
    // Reads a number at pos (advanced past it); digits are the digit characters.
    virtual void ReadNumber(const std::string& text, std::size_t& pos, const std::string& digits) = 0;
    virtual void ReadName(const std::string& name) = 0;
    virtual std::string Text() const = 0;
};
