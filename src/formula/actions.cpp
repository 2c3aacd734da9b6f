/*
 * Turns the operators and keywords of a formula into layout elements, one prototype object per
 * sign or word. The tree calls BuildNode on a prototype, which pops its operand texts and the
 * operator, makes an argument of each piece and appends a layout element that also receives the
 * current argument as parent. It then makes the first piece current and leaves the others pending,
 * so the analysis goes on from the left. The classes differ in how they cut the operand, which
 * pieces get a smaller size and whether the pieces are analysed at all. CreatePrototypes holds the
 * table of every prototype.
 */
#include "formula/actions.h"

#include "formula/elements.h"
#include "formula/my_tree.h"
#include "platform/text.h"

#include <algorithm>

namespace formula {

namespace {

using TArgs = std::vector<TArgument*>;

// Gives each layout class a creating function of the same signature, so that its address fits
// TFactory and can stand in the table.
template <class TLayout>
std::unique_ptr<TCommonActions> Make(std::string text, TArgs args, platform::TCanvas* canvas, int size) {
    return std::make_unique<TLayout>(std::move(text), std::move(args), canvas, size);
}

using TFactory = std::unique_ptr<TCommonActions> (*)(std::string, TArgs, platform::TCanvas*, int);

// The first argument becomes current, the others wait in order; without
// analysed arguments the next pending one is taken.
void Analyse(TMyTree& tree, const TArgs& arguments) {
    if (arguments.empty()) {
        tree.TakeNextPending();
        return;
    }
    tree.CurrentArgument = arguments[0];
    for (std::size_t i = 1; i < arguments.size(); ++i) tree.PushPending(arguments[i]);
}

// Puts the enclosing argument at index 0 and the operands from 1 on. It must run before Analyse,
// which replaces CurrentArgument.
TArgs WithParent(TMyTree& tree, TArgs operands) {
    operands.insert(operands.begin(), tree.CurrentArgument);
    return operands;
}

// Infix operators: left operand current, right operand pending.
class TBinaryPrototype : public TActions {
public:
    TBinaryPrototype(std::string keyword, int priority, TFactory factory)
        : TActions(std::move(keyword), priority, true), Factory(factory) {}

    void BuildNode(TMyTree& tree) override {
        tree.WrapBracketGroup();
        const int s = tree.CurrentArgument->Size;
        // The left operand comes off the stack first, then the right one; swapping the two calls
        // would mirror the formula.
        std::string left = tree.PopOperand();
        std::string right = tree.PopOperand();
        const std::string op = tree.PopOperator();
        // Moved, not copied: the right operand of a long chain is the whole rest.
        TArgument* l = tree.NewArgument(LeftText(std::move(left)), s);
        TArgument* r = tree.NewArgument(RightText(std::move(right)), RightSize(tree, s));
        tree.Append(Factory(op, WithParent(tree, {l, r}), tree.Canvas(), s));
        Analyse(tree, {l, r});
    }

protected:
    // By default both texts and the size pass unchanged; division and power override what they
    // need.
    virtual std::string LeftText(std::string text) const { return text; }
    virtual std::string RightText(std::string text) const { return text; }
    virtual int RightSize(const TMyTree&, int s) const { return s; }

private:
    TFactory Factory;
};

// Both sides lose parentheses that enclose them whole, so (a+b)/(c+d) gets the arguments a+b and
// c+d.
class TDivide : public TBinaryPrototype {
public:
    TDivide() : TBinaryPrototype("/", 4, Make<TDivideActions>) {}

protected:
    std::string LeftText(std::string text) const override { return StripGroup(text); }
    std::string RightText(std::string text) const override { return StripGroup(text); }
};

// Only the exponent loses its parentheses: (a+b)^(n+1) keeps (a+b) as the base and gets n+1 as the
// exponent.
class TPow : public TBinaryPrototype {
public:
    TPow() : TBinaryPrototype("^", 5, Make<TPowActions>) {}

protected:
    std::string RightText(std::string text) const override { return StripGroup(text); }
    // One level below its base, so a power in a logarithm's base still reads
    // as a power; never below 6 points, where digits stop being legible.
    int RightSize(const TMyTree& tree, int s) const override {
        // Starting from the smaller of s and FormulaSize keeps a base larger than the formula from
        // enlarging its exponent. A reduced size of 5 would be raised to 6.
        return std::max(6, ReducedSize(std::min(s, tree.FormulaSize)));
    }
};

// How a keyword prototype turns its operand into arguments.
enum class TOperand {
    Kept,          // the group with its parentheses, one argument
    Stripped,      // the content, one argument
    StrippedRaw,   // the content, one argument never analysed
    Dropped,       // no arguments
    FirstComma,    // the content cut at its first top-level comma, two arguments
    Split,         // the content cut at every top-level comma (empty first piece without one)
    RawSplit,      // the raw content (no parentheses), split as above
};

// A keyword with a fixed operand rule, sizes and layout text.
class TKeywordPrototype : public TActions {
public:
    struct TRule {
        TOperand Operand;
        TFactory Factory;
        const char* Text = nullptr; // layout text; the keyword as written when null
        // False skips WrapBracketGroup, as the four Skobki entries in the table ask.
        bool WrapsBrackets = true;
        int ElementSizeDelta = 0;   // nonzero: the element is at R(s) + delta
    };

    TKeywordPrototype(std::string keyword, int priority, TRule rule)
        : TActions(std::move(keyword), priority, false), Rule(rule) {}

    // Takes a single operand, unlike the infix operators, and lets Rule decide what becomes of it.
    // Subclasses change single steps through Pieces, SizePieces and Factory, which are called in
    // that order; TPictures depends on Pieces running before Factory.
    void BuildNode(TMyTree& tree) override {
        if (Rule.WrapsBrackets) tree.WrapBracketGroup();
        const int s = tree.CurrentArgument->Size;
        const std::string operand = tree.PopOperand();
        const std::string written = tree.PopOperator();
        TArgs pieces;
        for (auto& piece : Pieces(tree, operand)) pieces.push_back(tree.NewArgument(std::move(piece), s));
        SizePieces(tree, pieces, s);
        // A delta of 0 means the full size s, not the reduced size with nothing added. With a
        // delta of 2, a reduced size of 10 gives an element of 12.
        const int elementSize = Rule.ElementSizeDelta ? ReducedSize(s) + Rule.ElementSizeDelta : s;
        tree.Append(Factory(tree, written, WithParent(tree, pieces), elementSize));
        // Raw pieces belong to the element but are not analysed, and dropped operands leave none,
        // so the work goes on with the next pending argument.
        if (Rule.Operand == TOperand::StrippedRaw || Rule.Operand == TOperand::Dropped) tree.TakeNextPending();
        else Analyse(tree, pieces);
    }

protected:
    virtual std::vector<std::string> Pieces(const TMyTree& tree, const std::string& operand) const {
        switch (Rule.Operand) {
        case TOperand::Kept: return {operand};
        case TOperand::Stripped:
        case TOperand::StrippedRaw: return {Strip(operand)};
        case TOperand::Dropped: return {};
        case TOperand::FirstComma: {
            auto [first, second] = CutAtFirstComma(tree, Strip(operand));
            return {first, second};
        }
        case TOperand::Split: return SplitWithLeadingPiece(tree, Strip(operand));
        case TOperand::RawSplit: return SplitWithLeadingPiece(tree, operand);
        }
        return {};
    }
    // Called when every piece has been created at size s; an override lowers the pieces that
    // should be smaller.
    virtual void SizePieces(const TMyTree&, TArgs&, int) const {}
    // The layout gets the rule's fixed text if there is one, otherwise the keyword as written. A
    // rule with a null Factory needs an override of this method.
    virtual std::unique_ptr<TCommonActions> Factory(TMyTree& tree, const std::string& written, TArgs args,
                                                    int size) const {
        return Rule.Factory(Rule.Text ? std::string(Rule.Text) : written, std::move(args), tree.Canvas(), size);
    }

    TRule Rule;
};

// "Log": base one level below the formula size, the rest kept in parentheses.
class TCommonLogarithm : public TKeywordPrototype {
public:
    TCommonLogarithm() : TKeywordPrototype("Log", 1, {TOperand::FirstComma, Make<TCommonLogarithmActions>}) {}

protected:
    // Log(a,x) gives the base a and the rest (x). Without a comma the base is empty and the whole
    // content becomes the rest.
    std::vector<std::string> Pieces(const TMyTree& tree, const std::string& operand) const override {
        auto [base, rest] = CutAtFirstComma(tree, Strip(operand));
        return {base, "(" + rest + ")"};
    }
    void SizePieces(const TMyTree& tree, TArgs& pieces, int) const override {
        // The size derives from the whole formula, not from the argument that holds the logarithm.
        pieces[0]->Size = ReducedSize(tree.FormulaSize);
    }
};

// Subscripts: the index one level smaller than the base.
class TSubscriptPrototype : public TKeywordPrototype {
public:
    TSubscriptPrototype(std::string keyword, int priority, TFactory factory, bool atLastComma)
        : TKeywordPrototype(std::move(keyword), priority, {TOperand::FirstComma, factory, "{{"}),
          AtLastComma(atLastComma) {}

protected:
    // Low cuts at the last comma and DownIndex at the first top-level one: Low(a,b,2) gives a,b
    // with index 2, DownIndex(a,b,2) gives a with index b,2. With no comma, Low takes everything
    // as the base and leaves the index empty.
    std::vector<std::string> Pieces(const TMyTree& tree, const std::string& operand) const override {
        if (!AtLastComma) return TKeywordPrototype::Pieces(tree, operand);
        const std::string content = Strip(operand);
        const std::size_t comma = content.rfind(',');
        if (comma == std::string::npos) return {content, ""};
        return {content.substr(0, comma), content.substr(comma + 1)};
    }
    // Both ways of cutting return exactly two pieces, so index 1 exists.
    void SizePieces(const TMyTree&, TArgs& pieces, int s) const override { pieces[1]->Size = ReducedSize(s); }

private:
    bool AtLastComma;
};

// "Picture": the file name between the double quotes; no arguments.
class TPictures : public TKeywordPrototype {
public:
    TPictures() : TKeywordPrototype("Picture", 2, {TOperand::Dropped, nullptr}) {}

protected:
    std::unique_ptr<TCommonActions> Factory(TMyTree& tree, const std::string& written, TArgs args,
                                            int size) const override {
        return std::make_unique<TPictureActions>(written, std::move(args), tree.Canvas(), size, FileName);
    }
    std::vector<std::string> Pieces(const TMyTree&, const std::string& operand) const override {
        // Cuts a parenthesis and a quote from each end: ("a.bmp") has 9 characters, and the 5 from
        // index 2 are a.bmp. An operand shorter than 4 gives an empty name, which also keeps the
        // length from wrapping below zero.
        FileName = operand.size() >= 4 ? operand.substr(2, operand.size() - 4) : std::string();
        return {};
    }

private:
    // Carries the name from Pieces to Factory within one BuildNode call; mutable because both are
    // const.
    mutable std::string FileName; // of the node being built
};

// Keywords written Name(a1, a2, ...) with per-piece sizes.
class TCommonFunction : public TActions {
public:
    // Bit k of a mask stands for piece k, counted from 0: 0b10 marks the second piece, 0b11 the
    // first two.
    TCommonFunction(std::string keyword, TFactory factory, unsigned reducedPieces, unsigned bracketedPieces = 0)
        : TActions(std::move(keyword), 2, false), Factory(factory), ReducedPieces(reducedPieces),
          BracketedPieces(bracketedPieces) {}

    void BuildNode(TMyTree& tree) override {
        tree.WrapBracketGroup();
        const int s = tree.CurrentArgument->Size;
        const std::string operand = tree.PopOperand();
        const std::string written = tree.PopOperator();
        std::vector<std::string> pieces = SplitTopLevelCommas(tree, Strip(operand));
        TArgs args;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            std::string& piece = pieces[k];
            const bool group = piece.size() >= 2 && piece.front() == '(' && piece.back() == ')';
            // The last piece is not bracketed, even if its bit is set, so a lone piece stays as
            // written. A piece that already starts and ends with parentheses gets no second pair.
            if (k + 1 < pieces.size() && NeedsBrackets(static_cast<int>(k)) && !group) piece = "(" + piece + ")";
            args.push_back(tree.NewArgument(piece, ArgumentSize(static_cast<int>(k), s)));
        }
        // The element is created before AnalysePieces, because WithParent still needs the old
        // current argument.
        tree.Append(CreateActions(written, WithParent(tree, args), tree.Canvas(), s));
        AnalysePieces(tree, args);
    }

    virtual std::unique_ptr<TCommonActions> CreateActions(const std::string& keyword, TArgs args,
                                                          platform::TCanvas* canvas, int size) {
        return Factory(keyword, std::move(args), canvas, size);
    }
    virtual int ArgumentSize(int k, int parentSize) const {
        // The test for 32 comes first, as shifting a 32-bit value that far is undefined; later
        // pieces keep the parent's size.
        return k < 32 && (ReducedPieces >> k & 1u) ? ReducedSize(parentSize) : parentSize;
    }
    virtual bool NeedsBrackets(int k) const { return k < 32 && (BracketedPieces >> k & 1u); }

protected:
    virtual void AnalysePieces(TMyTree& tree, const TArgs& args) { Analyse(tree, args); }

private:
    TFactory Factory;
    unsigned ReducedPieces;
    unsigned BracketedPieces;
};

// "Graphic": every piece stays raw; nothing is analysed after it.
class TGraphicFun : public TCommonFunction {
public:
    TGraphicFun() : TCommonFunction("Graphic", Make<TGraphicActions>, 0b10) {}

protected:
    void AnalysePieces(TMyTree& tree, const TArgs&) override { tree.CurrentArgument = nullptr; }
};

using TRule = TKeywordPrototype::TRule;

void AddKeyword(std::vector<std::unique_ptr<TActions>>& list, const char* keyword, int priority, TRule rule) {
    list.push_back(std::make_unique<TKeywordPrototype>(keyword, priority, rule));
}

} // namespace

// Looks only at the first and last characters, which suits a keyword's operand that is one bracket
// group. Where the two may belong to different groups, StripGroup is the one to use.
std::string Strip(const std::string& text) {
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') return text.substr(1, text.size() - 2);
    return text;
}

// Removes one outer pair, and only if the first parenthesis closes at the very end. In (a)*(b) the
// depth returns to 0 at index 2 of 6, so the text stays whole; ((a)) becomes (a).
std::string StripGroup(const std::string& text) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') return text;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')' && --depth == 0) return i + 1 == text.size() ? text.substr(1, text.size() - 2) : text;
    }
    return text;
}

// FindTopLevelChar counts from 1 and returns 0 for no match. For a,b,c it finds 2, so a is stored
// and two characters are erased, leaving b,c for the next round. The remainder is added at the
// end, so the result has at least one piece, an empty one for empty text.
std::vector<std::string> SplitTopLevelCommas(const TMyTree& tree, const std::string& text) {
    std::vector<std::string> pieces;
    std::string rest = text;
    for (int at = tree.FindTopLevelChar(',', rest); at > 0; at = tree.FindTopLevelChar(',', rest)) {
        pieces.push_back(rest.substr(0, static_cast<std::size_t>(at - 1)));
        rest.erase(0, static_cast<std::size_t>(at));
    }
    pieces.push_back(rest);
    return pieces;
}

// Ensures at least two pieces: x becomes an empty piece and x, while a,b stays as it is.
std::vector<std::string> SplitWithLeadingPiece(const TMyTree& tree, const std::string& text) {
    std::vector<std::string> pieces = SplitTopLevelCommas(tree, text);
    if (pieces.size() == 1) pieces.insert(pieces.begin(), std::string());
    return pieces;
}

// For a,b,c the comma is at 2, giving a and b,c. Without a comma the text goes into the second
// part and the first is empty.
std::pair<std::string, std::string> CutAtFirstComma(const TMyTree& tree, const std::string& text) {
    const int at = tree.FindTopLevelChar(',', text);
    if (at == 0) return {std::string(), text};
    return {text.substr(0, static_cast<std::size_t>(at - 1)), text.substr(static_cast<std::size_t>(at))};
}

// Builds one prototype per sign or keyword, to be reused for each occurrence, so a prototype must
// not keep state from one node to the next. Infix priorities run from 1 for the equals sign and
// the separators to 5 for the power.
std::vector<std::unique_ptr<TActions>> CreatePrototypes() {
    std::vector<std::unique_ptr<TActions>> list;
    auto binary = [&](const std::string& keyword, int priority, TFactory factory) {
        list.push_back(std::make_unique<TBinaryPrototype>(keyword, priority, factory));
    };
    binary("+", 2, Make<TBinaryActions>);
    binary("=", 1, Make<TBinaryActions>);
    binary(">", 2, Make<TBinaryActions>);
    binary("<", 2, Make<TBinaryActions>);
    binary(",", 1, Make<TBinaryActions>);
    binary(";", 1, Make<TBinaryActions>);
    // These letters serve as operator signs in the formula text, which is in the code page, hence
    // the conversion from the source literal. The four share one layout class, which receives the
    // sign itself.
    for (const char* c : {"у", "т", "б", "м"}) binary(platform::Cp(c), 2, Make<TBigSmallActions>);
    binary("-", 2, Make<TMinusActions>);
    binary("*", 3, Make<TMultiplyActions>);
    binary(platform::Cp("ё"), 2, Make<TPlusMinusActions>);
    binary(platform::Cp("ю"), 2, Make<TNeRavnoActions>);
    binary(platform::Cp("ъ"), 1, Make<TPrinadlejitActions>);
    list.push_back(std::make_unique<TDivide>());
    list.push_back(std::make_unique<TPow>());

    // These names keep the parentheses of their operand, so Sin(x) has the argument (x).
    for (const char* name : {"Sin", "Lg", "Ln", "Cos", "tg", "ctg", "arccos", "arcsin", "arctg", "arcctg", "sec",
                             "cosec", "f", "g", "S", "v", "t", "H", "h", "p", "l"})
        AddKeyword(list, name, 1, {TOperand::Kept, Make<TFunctionActions>});
    AddKeyword(list, "SysUr", 1, {TOperand::RawSplit, Make<TSysUravnActions>});
    list.push_back(std::make_unique<TCommonLogarithm>());
    list.push_back(std::make_unique<TSubscriptPrototype>("Low", 1, Make<TLowActions>, true));
    AddKeyword(list, "Sqrt", 1, {TOperand::Stripped, Make<TSqrtActions>});
    AddKeyword(list, "Interval", 1, {TOperand::RawSplit, Make<TIntervalActions>});
    list.push_back(std::make_unique<TSubscriptPrototype>("DownIndex", 2, Make<TDownIndexActions>, false));
    AddKeyword(list, "Abs", 2, {TOperand::Stripped, Make<TAbsActions>});
    list.push_back(std::make_unique<TPictures>());
    // The layout receives the bracket pair as its text in place of the keyword, while the
    // operand's own parentheses are stripped.
    AddKeyword(list, "RSkobki", 2, {TOperand::Stripped, Make<TRoundSkobkiActions>, "()", false});
    AddKeyword(list, "RSSkobki", 2, {TOperand::Stripped, Make<TRoundSquareSkobkiActions>, "(]", false});
    AddKeyword(list, "SRSkobki", 2, {TOperand::Stripped, Make<TSquareRoundSkobkiActions>, "[)", false});
    AddKeyword(list, "SSkobki", 2, {TOperand::Stripped, Make<TSquareSkobkiActions>, "[]", false});
    AddKeyword(list, "Alpha", 1, {TOperand::Dropped, Make<TAlphaActions>});
    AddKeyword(list, "Beta", 1, {TOperand::Dropped, Make<TBetaActions>});
    AddKeyword(list, "Gamma", 1, {TOperand::Dropped, Make<TGammaActions>});
    AddKeyword(list, "Fi", 1, {TOperand::Dropped, Make<TFiActions>});
    // The trailing 2 makes the element two larger than the reduced size, while its argument keeps
    // the full size.
    AddKeyword(list, "Angle", 1, {TOperand::Stripped, Make<TAngleActions>, nullptr, true, 2});
    AddKeyword(list, "ThreeAngle", 1, {TOperand::Stripped, Make<TThreeAngleActions>, nullptr, true, 2});
    AddKeyword(list, "II", 1, {TOperand::FirstComma, Make<TParalelnoActions>});
    AddKeyword(list, "_I_", 1, {TOperand::FirstComma, Make<TPerpendicularnoActions>});
    AddKeyword(list, "Text", 1, {TOperand::Split, Make<TCommonTextActions>});

    // The first mask lists the pieces set one size smaller, the second those put in parentheses.
    auto function = [&](const char* keyword, TFactory factory, unsigned reduced, unsigned bracketed = 0) {
        list.push_back(std::make_unique<TCommonFunction>(keyword, factory, reduced, bracketed));
    };
    function("Lim", Make<TLimActions>, 0b1);
    function("Aims", Make<TAimsActions>, 0);
    function("Summ", Make<TSummActions>, 0b11);
    function("PowFun", Make<TPowFunActions>, 0b10);
    function("Fun", Make<TFunActions>, 0);
    function("Greek", Make<TCommonTextActions>, 0);
    function("Index", Make<TIndexActions>, 0b11);
    function("Dif", Make<TDifActions>, 0);
    function("Infinity", Make<TInfinityActions>, 0);
    function("AreaIntegral", Make<TAreaIntegralActions>, 0b11);
    function("Integral", Make<TIntegralActions>, 0b11);
    function("AfterInt", Make<TAfterIntActions>, 0b11);
    // The second piece is smaller and the first is bracketed: DifFun(f,x) gives (f) at full size
    // and x reduced.
    function("DifFun", Make<TDifFunActions>, 0b10, 0b1);
    function("Exp", Make<TExpFunActions>, 0b1);
    function("SqrtPow", Make<TSqrtPowActions>, 0b10);
    list.push_back(std::make_unique<TGraphicFun>());
    // The content reaches the layout as one piece of plain text and is not analysed as a formula.
    AddKeyword(list, "ColorRectangle", 2, {TOperand::StrippedRaw, Make<TColorRectangleActions>});
    function("Index2", Make<TIndex2Actions>, 0b11);
    // The ratio sign, as in (a/b):(c/d), binds as the product does.
    binary(":", 3, Make<TBinaryActions>);
    return list;
}

} // namespace formula
