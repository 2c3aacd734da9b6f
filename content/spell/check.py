#!/usr/bin/env python3
"""Checks the Russian edition's content sources.

1. Spelling: every statement, option, solution and help text (all variants,
   read from the sources) and every topic name is checked with Hunspell
   (ru_RU) against the project word list words.txt, which holds the rare
   correct words the dictionary lacks. Stressed forms such as "звонИт" are
   checked in lower case; a word with a gap ("з..мляк") passes when one of
   the letters that can stand in a gap makes a known word; an optional part
   in brackets ("(не)навидел") passes when the word with or without it is
   known.
2. Answers: every grammar is generated many times with orbelin-tool and each
   task's answer set is checked for its kind: single choice has four distinct
   options and exactly one right one, multiple choice at least one right
   option, ordering a permutation, matching valid categories, typed answers
   a value per field.
   Across all grammars, an option shown for the same question never has
   both verdicts (right in one grammar, wrong in another). In a typed task
   on the main text, the answer must be found where the question points: a
   sentence number inside the range "Среди предложений X–Y", a written-out
   word or phrase in the sentences named by "предложения N" or
   "предложений X–Y", its words in the order of the text. The answer the
   solution shows after "Ответ:" is the expected one. A word shown with its
   stress ("каталОг") has one capital letter, a vowel, and each word has one
   norm in all stress tasks: the right option where the stressed letter is
   to be right, the wrong options where it is to be wrong ("неверно").
3. Shared texts: in the exam tree, A28 is the first text-bound topic, and A28
   and every topic after it list the same number of grammars (at least
   four), the k-th of each being text k, with the same text in all of them;
   every sentence a question names is in its text.
4. Help: no example in a help text comes from a text the trainer sets (two
   words of four letters or more, or three words, in a row of a text), and no
   help shows an answer quoted from a text.
5. Giveaways: in one exam on a text, a sentence that one task answers by its
   number is not a sentence another task points at or takes its answer from.
6. Pools: the number of distinct right answers of every code before the
   text is printed (an option naming places or a letter, or a word for a gap
   in the sentence shown, counts with its statement); a code with fewer than
   150 fails.

Usage: check.py CONTENT_DIR ORBELIN_TOOL
"""
import collections
import json
import os
import re
import subprocess
import sys

GAP_FILLS = ['а', 'е', 'ё', 'и', 'о', 'у', 'ы', 'э', 'ю', 'я', 'ь', 'ъ', 'н', 'нн', 'з', 'с', 'ч', 'щ', '']
MIN_TEXTS = 4
MIN_POOL = 150  # distinct items a code needs before a learner starts meeting repeats
TEXT_CODES_FROM = 'A28'
failures = []


def fail(msg):
    failures.append(msg)


# ---------------------------------------------------------------- sources

def grammar_rules(text):
    """Yields (number, kind, body) of every rule of a grammar source."""
    lines = text.split('\n')[1:]  # the kind line
    rules, cur = [], None
    for line in lines:
        if re.match(r'\d\d', line):
            cur = [line[:9], []]
            rules.append(cur)
        elif cur is not None:
            cur[1].append(line)
    for head, body in rules:
        kind = 3 if head[2] == '*' else int(head[2])
        joined = re.sub(r'\n-', '', '\n'.join(body))
        yield int(head[:2]), kind, joined.replace('~', '')


def shown_text(kind, body):
    """The parts of a rule body that a learner sees."""
    if kind == 3:
        return ' '.join(re.findall(r'"([^"]*)"', body))
    return body


def clean(text):
    text = re.sub(r'qq\d\d?', ' ', text)
    text = re.sub(r'@<.*?>@', ' ', text, flags=re.S)
    text = re.sub(r'\$<.*?>\$', ' ', text, flags=re.S)
    return re.sub(r'[|;]', ' ', re.sub(r'[*#$]', '', text))


def sources(content):
    root = os.path.join(content, 'russian')
    for d, _, files in os.walk(os.path.join(root, 'Gra')):
        for f in sorted(files):
            if f.endswith('.gra'):
                path = os.path.join(d, f)
                text = open(path, encoding='utf-8').read()
                yield path, ' '.join(shown_text(k, b) for _, k, b in grammar_rules(text))
    for f in sorted(os.listdir(os.path.join(root, 'HelpForTeam'))):
        path = os.path.join(root, 'HelpForTeam', f)
        yield path, open(path, encoding='utf-8').read()
    path = os.path.join(root, 'catalogue.txt')
    names = [m.group(1) for m in re.finditer(r'^ *\d+ \S{3} (.*)$', open(path, encoding='utf-8').read(), re.M)]
    yield path, ' '.join(names)


# ---------------------------------------------------------------- spelling

TOKEN = re.compile(r"[0-9A-Za-zА-Яа-яЁё()]+(?:(?:\.\.|[-‐‑–])[0-9A-Za-zА-Яа-яЁё()]*)*(?:\.\.)?")


def candidates(token):
    """Readings of one token: a list of alternatives, each a list of words."""
    if re.fullmatch(r'[А-ЯЁ][а-яё]+(-[А-ЯЁа-яё][а-яё]+)*', token):
        return [[token], [token.lower()]]  # a name, or a word starting a sentence
    if re.fullmatch(r'[А-ЯЁ]{2,}', token):
        return [[token.lower()], [token.capitalize()]]  # a highlighted word or name
    token = token.lower()
    if '..' in token:
        return [[token.replace('..', f, 1)] for f in GAP_FILLS if '..' not in token.replace('..', f, 1)] or [[token]]
    m = re.fullmatch(r'\(([^()]+)\)(.*)', token)
    if m and m.group(2):
        a, b = m.groups()
        return [[a + b], [a + '-' + b], [a, b]]
    return [[w for w in re.split(r'[()]', token) if w]]


def spelling(content, hunspell_dict):
    allowed = set()
    for name in ('words.txt', 'wrong-forms.txt'):
        for w in open(os.path.join(content, 'spell', name), encoding='utf-8'):
            if w.strip() and not w.startswith('#'):
                allowed.add(w.strip().lower())
    uses = collections.defaultdict(set)  # token -> files
    for path, text in sources(content):
        text = clean(text)
        for m in TOKEN.finditer(text):
            tok = re.sub(r'[‐‑–]', '-', m.group(0))
            if tok.endswith('-') or text[m.start() - 1:m.start()] in ('-', '‐', '‑'):
                continue  # a morpheme: пре-, -ник-
            if tok.count('(') != tok.count(')'):
                tok = tok.strip('()')
            if re.search(r'\d', tok) or not re.search(r'[А-Яа-яЁё]', tok):
                continue
            if len(tok) == 1 or (len(tok) <= 3 and tok.isupper()):
                continue  # a letter or a letter group named as such: ц, НН
            uses[tok].add(os.path.relpath(path, content))
    readings = {t: candidates(t) for t in uses}
    words = sorted({w for alts in readings.values() for alt in alts for w in alt})
    r = subprocess.run(['hunspell', '-d', hunspell_dict, '-i', 'utf-8', '-l'],
                       input='\n'.join(words) + '\n', capture_output=True, text=True, check=True)
    unknown = set(r.stdout.split()) - allowed

    def ok(word):
        if word not in unknown:
            return True
        return '-' in word and all(p not in unknown for p in word.split('-') if p)

    bad = sorted(t for t, alts in readings.items() if not any(all(ok(w) for w in alt) for alt in alts))
    for t in bad:
        fail('spelling: "%s" in %s' % (t, ', '.join(sorted(uses[t]))))
    return len(uses), len(bad)


# ---------------------------------------------------------------- answers

def check_task(path, task):
    kind, answers = task['kind'], task['answers']
    values = [a['value'] for a in answers]
    texts = [a['text'] for a in answers]
    if kind == 4:
        if len(answers) != 4 or values.count('1') != 1 or len(set(texts)) != 4:
            return 'single choice needs four distinct options, one right: %s' % texts
    elif kind == 5:
        if '1' not in values or len(set(texts)) != len(texts):
            return 'multiple choice needs distinct options and a right one: %s' % texts
    elif kind == 6:
        if sorted(values) != [str(i + 1) for i in range(len(values))]:
            return 'ordering values are not a permutation: %s' % values
    elif kind == 7:
        cats = {v for a, v in zip(texts, values) if a.endswith('0')}
        items = [v for a, v in zip(texts, values) if not a.endswith('0')]
        if not cats or not items or any(v not in cats for v in items):
            return 'matching items need existing categories: %s' % values
    elif kind in (0, 1, 2):
        if not answers or any(v == '' for v in values):
            return 'typed answer without an expected value'
    return None


def folded(text):
    return text.lower().replace('ё', 'е')


SENTENCE = re.compile(r'^\((\d+)\) (.*?)\r?$', re.M)


def spells_in_order(value, words):
    """Whether value is the concatenation of some of words, kept in order."""
    reach = {0}
    for w in words:
        reach |= {i + len(w) for i in reach if value.startswith(w, i)}
    return len(value) in reach


def check_text_answer(task):
    """A typed answer on the main text is found where the question points."""
    stmt, answers = task['statement'], task['answers']
    found = list(SENTENCE.finditer(stmt))
    if not found or len(answers) != 1:
        return None
    sents = {int(m.group(1)): m.group(2) for m in found}
    question = stmt[found[-1].end():]
    value = folded(answers[0]['value']).replace(' ', '')
    shown = re.search(r'Ответ:\*? *(.*?)\.?\r?$', task['solution'], re.M)
    if not shown or folded(shown.group(1)).replace(' ', '') != value:
        return 'the solution does not show the expected answer %s' % value
    m = re.search(r'[Сс]реди предложений (\d+)[–-](\d+)', question)
    if m:
        if not value.isdigit() or not int(m.group(1)) <= int(value) <= int(m.group(2)):
            return 'answer %s lies outside sentences %s–%s' % (value, m.group(1), m.group(2))
        return None
    m = re.search(r'предложени[йяе] (\d+)(?:[–-](\d+))?', question)
    if not m or 'выпишите' not in question.lower():
        return None
    first, last = int(m.group(1)), int(m.group(2) or m.group(1))
    for n in range(first, last + 1):
        if spells_in_order(value, re.findall(r'[а-яе-]+', folded(sents.get(n, '')))):
            return None
    return 'answer %s is not made of the words of sentences %d–%d in order' % (value, first, last)


WORD = re.compile(r'^[А-Яа-яЁё]*[а-яё][А-Яа-яЁё]*$')
VOWELS = 'АЕЁИОУЫЭЮЯ'


def stress_norms(task, norms):
    """Adds the norm each stress option claims; returns a fault or None."""
    texts = [a['text'] for a in task['answers']]
    if not all(WORD.match(t) for t in texts) or not any(t[1:] != t[1:].lower() for t in texts):
        return None
    for t in texts:
        capitals = [c for c in t if c != c.lower()]
        if len(capitals) != 1 or capitals[0] not in VOWELS:
            return 'a stressed word needs one capital vowel: %s' % t
    wrong_is_right = 'неверно' in task['statement']
    for a in task['answers']:
        norms[a['text'].lower()][(a['value'] == '1') != wrong_is_right].add(a['text'])
    return None


def answer_sets(content, tool, tasks_of, times=100):
    count = 0
    verdicts = collections.defaultdict(dict)  # (question, option) -> verdict -> grammar
    norms = collections.defaultdict(lambda: (set(), set()))  # word -> (not the norm, the norm)
    for d, _, files in os.walk(os.path.join(content, 'russian', 'Gra')):
        for f in sorted(files):
            if not f.endswith('.gra'):
                continue
            path = os.path.join(d, f)
            r = subprocess.run([tool, 'generate', '--source', '--json', '--seed', '1', '--times', str(times), path],
                               capture_output=True, text=True)
            if r.returncode:
                fail('generate: %s: %s' % (path, r.stderr.strip()))
                continue
            rel = os.path.relpath(path, content)
            for line in r.stdout.splitlines():
                task = json.loads(line)
                if task not in tasks_of[rel]:
                    tasks_of[rel].append(task)
                msg = check_task(path, task) or (check_text_answer(task) if task['kind'] == 0 else
                                                 stress_norms(task, norms) if task['kind'] == 4 else None)
                if msg:
                    fail('answers: %s: %s' % (rel, msg))
                    break
                if task['kind'] == 4:
                    for a in task['answers']:
                        verdicts[(task['statement'], a['text'])][a['value']] = rel
            count += 1
    for (question, option), by_value in verdicts.items():
        if len(by_value) > 1:
            fail('answers: "%s" is judged both ways for one question: %s' % (
                option, ', '.join('%s in %s' % vp for vp in sorted(by_value.items()))))
    for word, (other, norm) in sorted(norms.items()):
        if len(norm) > 1 or norm & other:
            fail('answers: stress of "%s": norm %s, shown as wrong %s' % (word, sorted(norm), sorted(other)))
    return count


# ---------------------------------------------------------------- shared texts

def exam_nodes(catalogue):
    nodes, in_exam = [], False
    for line in open(catalogue, encoding='utf-8'):
        line = line.rstrip('\n')
        if line.startswith('#') or not line.strip():
            continue
        if line.startswith('['):
            in_exam = line.strip() == '[exam]'
            continue
        if not in_exam:
            continue
        m = re.match(r'^  \d+ (\S{3}) ', line)
        if m:
            nodes.append((m.group(1), []))
        elif line.strip().startswith('gra:') and nodes:
            nodes[-1][1].append(line.split('gra:', 1)[1].strip())
    return nodes


def text_of(content, gra):
    text = open(os.path.join(content, 'russian', *gra.split('\\')), encoding='utf-8').read()
    stmt = [b for n, k, b in grammar_rules(text) if k == 9][0]
    m = re.search(r'\n\(1\) .*?\n\n', stmt, re.S)
    return m.group(0) if m else None


def shared_texts(content):
    nodes = exam_nodes(os.path.join(content, 'russian', 'catalogue.txt'))
    codes = [c for c, _ in nodes]
    if TEXT_CODES_FROM not in codes:
        fail('shared texts: no %s node in the exam tree' % TEXT_CODES_FROM)
        return 0
    start = codes.index(TEXT_CODES_FROM)
    for c, gras in nodes[:start]:
        if any('A28' in g for g in gras):
            fail('shared texts: %s lists an A28 grammar before the A28 node' % c)
    bound = nodes[start:]
    n = len(bound[0][1])
    if n < MIN_TEXTS:
        fail('shared texts: %s lists %d texts, fewer than %d' % (TEXT_CODES_FROM, n, MIN_TEXTS))
    for k in range(n):
        texts = set()
        for c, gras in bound:
            if len(gras) != n:
                fail('shared texts: %s lists %d grammars, %s lists %d' % (c, len(gras), TEXT_CODES_FROM, n))
                return n
            if not gras[k].endswith('\\text%d.gra' % (k + 1)):
                fail('shared texts: %s position %d is %s, not text %d' % (c, k + 1, gras[k], k + 1))
            texts.add(text_of(content, gras[k]))
        if len(texts) != 1 or None in texts:
            fail('shared texts: the grammars of text %d do not carry one and the same text' % (k + 1))
    return n


# ---------------------------------------------------------------- pools

def right_items(task):
    """What a learner has met once a task is solved: its right options, each
    with the statement when the option alone does not name the item (numbers
    of places, a letter)."""
    right = [a['text'] if task['kind'] in (4, 5) else a['value']
             for a in task['answers'] if task['kind'] not in (4, 5) or a['value'] == '1']
    if task['kind'] in (6, 7):
        right = ['|'.join('%s=%s' % (a['text'], a['value']) for a in task['answers'])]
    gapped = re.search(r'\*[^*\n]*\((?: |\.\.\.)\)', task['statement'])  # the item is the sentence shown
    for r in right:
        yield r if len(re.findall(r'[А-Яа-яЁё]', r)) >= 3 and not gapped else task['statement'] + '|' + r


def pools(tasks_of):
    """Distinct right answers per code before the main text."""
    items = collections.defaultdict(set)
    for rel, tasks in tasks_of.items():
        code = rel.split(os.sep)[-2]
        if code < TEXT_CODES_FROM:
            for t in tasks:
                items[code].update(right_items(t))
    return {c: len(v) for c, v in sorted(items.items())}


# ---------------------------------------------------------------- texts and help

def sentences(stmt):
    return {int(m.group(1)): m.group(2) for m in SENTENCE.finditer(stmt)}


def words(text):
    return re.findall(r'[а-яе]+', folded(text))


def question(stmt):
    found = list(SENTENCE.finditer(stmt))
    return stmt[found[-1].end():] if found else ''


def pointed_sentences(q):
    """Sentence numbers a question names, singly or as ranges."""
    nums = set()
    for m in re.finditer(r'предложени\w* (\d+)(?:[–-](\d+))?', q):
        first, last = int(m.group(1)), int(m.group(2) or m.group(1))
        nums.update(range(first, last + 1))
    return nums


def texts_aligned(tasks_of):
    """Every question of a text task names sentences its text has."""
    for rel, tasks in sorted(tasks_of.items()):
        for t in tasks:
            sents = sentences(t['statement'])
            missing = pointed_sentences(question(t['statement'])) - set(sents)
            if sents and missing:
                fail('texts: %s names sentence %d, which its text lacks' % (rel, min(missing)))
                break


SET_PHRASES = {('может', 'быть'), ('друг', 'друга'), ('потому', 'что')}
RULE_WORDS = {'чтобы', 'когда', 'будто', 'словно', 'потому', 'который', 'которая', 'которое', 'которые'}


def help_examples(content, tasks_of):
    """Help examples come from no text the trainer sets: no two long words or
    three words in a row of a text, no answer quoted from a text."""
    pairs, quoted = {}, set()
    for rel, tasks in tasks_of.items():
        for t in tasks:
            sents = sentences(t['statement'])
            for n, sent in sents.items():
                w = words(sent)
                for run in list(zip(w, w[1:])) + list(zip(w, w[1:], w[2:])):
                    pairs.setdefault(run, rel)
            text_words = set(words(' '.join(sents.values())))
            for a in t['answers']:
                right = a['value'] if t['kind'] == 0 else a['text'] if a['value'] == '1' else ''
                if sents and len(right) >= 5 and set(words(right)) <= text_words and words(right):
                    quoted.add(''.join(words(right)))
    root = os.path.join(content, 'russian', 'HelpForTeam')
    for f in sorted(os.listdir(root)):
        for line in open(os.path.join(root, f), encoding='utf-8'):
            w = words(line)
            for run in list(zip(w, w[1:])) + list(zip(w, w[1:], w[2:])):
                if (len(run) == 3 or min(map(len, run)) >= 4) and run not in SET_PHRASES and run in pairs:
                    fail('help: %s takes "%s" from %s' % (f, ' '.join(run), pairs[run]))
            runs = {''.join(w[i:j]) for i in range(len(w)) for j in range(i + 1, min(i + 4, len(w)) + 1)}
            for q in sorted(runs & quoted - RULE_WORDS):
                fail('help: %s shows the answer "%s" of a text task' % (f, q))


def anchors(task):
    """Sentences a task's statement or answer rests on, apart from a number
    answered from a range: (pointed or found sentences, the answered number)."""
    sents, q = sentences(task['statement']), question(task['statement'])
    if task['kind'] == 4 and all(a['text'].isdigit() for a in task['answers']):
        return set(), int(next(a['text'] for a in task['answers'] if a['value'] == '1'))
    value = task['answers'][0]['value'] if task['kind'] == 0 and task['answers'] else ''
    ranged = re.search(r'[Сс]реди предложений (\d+)[–-](\d+)', q)
    if ranged and value.isdigit():
        return set(), int(value)
    pointed = pointed_sentences(q)
    if len(pointed) == 1:
        return pointed, None
    answer = folded(value).replace(' ', '')
    found = {n for n in pointed if answer and spells_in_order(answer, words(sents.get(n, '')))}
    return found, None


def giveaways(content, tasks_of):
    """In one exam on a text, a sentence one task answers by number is not the
    sentence another task points at or takes its answer from."""
    bound = exam_nodes(os.path.join(content, 'russian', 'catalogue.txt'))
    codes = [c for c, _ in bound]
    if TEXT_CODES_FROM not in codes:
        return 0
    bound = bound[codes.index(TEXT_CODES_FROM):]
    found = 0
    for k in range(len(bound[0][1])):
        rows = []
        for code, gras in bound:
            rel = os.path.join('russian', *gras[k].split('\\')) if k < len(gras) else None
            for t in tasks_of.get(rel, []):
                rows.append((code, anchors(t)))
        pairs = {(other, number, code) for code, (_, number) in rows for other, (points, _) in rows
                 if number is not None and other != code and number in points}
        for other, number, code in sorted(pairs):
            fail('giveaway: text %d: %s points at sentence %d, which %s answers' % (k + 1, other, number, code))
        found += len(pairs)
    return found


def main():
    content, tool = sys.argv[1], sys.argv[2]
    words, bad = spelling(content, 'ru_RU')
    print('spelling: %d distinct words checked, %d unknown' % (words, bad))
    tasks_of = collections.defaultdict(list)
    print('answers: %d grammars generated and checked' % answer_sets(content, tool, tasks_of))
    print('shared texts: %d texts aligned from %s on' % (shared_texts(content), TEXT_CODES_FROM))
    counts = pools(tasks_of)
    print('distinct right answers: ' + ', '.join('%s %d' % c for c in counts.items()))
    for code, n in counts.items():
        if n < MIN_POOL:
            fail('pools: %s has %d distinct right answers, fewer than %d' % (code, n, MIN_POOL))
    texts_aligned(tasks_of)
    help_examples(content, tasks_of)
    giveaways(content, tasks_of)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
