import { describe, expect, it } from 'vitest';
import { evaluatorPrompt, parseQuizQuestion, parseQuizVerdict, questionMessage, quizMasterPrompt } from './quiz.js';

describe('parseQuizQuestion', () => {
  const cases = [
    ['plain', 'QUESTION: What is FSC?\nHINT: size\nANSWER_KEY: forward scatter', { question: 'What is FSC?', hint: 'size', answerKey: 'forward scatter' }],
    ['full-width colons', 'QUESTION：どれ？\nHINT：大きさ\nANSWER_KEY：FSC', { question: 'どれ？', hint: '大きさ', answerKey: 'FSC' }],
    ['bold label keeps the asterisks after the colon', '**QUESTION:** Which gate?\nHINT: look\nANSWER_KEY: Lymphocytes', { question: '** Which gate?', hint: 'look', answerKey: 'Lymphocytes' }],
    ['no answer key', 'QUESTION: Name a marker.\nHINT: CD', { question: 'Name a marker.', hint: 'CD', answerKey: '' }],
    ['empty hint is none', 'QUESTION: Why?\nHINT:\nANSWER_KEY: because', { question: 'Why?', hint: null, answerKey: 'because' }],
    ['blank hint is none', 'QUESTION: Why?\nHINT:   \nANSWER_KEY: because', { question: 'Why?', hint: null, answerKey: 'because' }],
    ['no question', 'Here is something else entirely.', { question: '', hint: null, answerKey: '' }],
    ['empty question', 'QUESTION:\nANSWER_KEY: x', { question: '', hint: null, answerKey: 'x' }],
    ['multi-line question up to the hint', 'Intro\nQUESTION: Line one\nline two\nHINT: h\nANSWER_KEY: k\nmore', { question: 'Line one\nline two', hint: 'h', answerKey: 'k\nmore' }],
    ['labels are case-sensitive', 'question: lower\nhint: h', { question: '', hint: null, answerKey: '' }],
    ['a label not at a line start does not end a section', 'QUESTION: What does HINT: mean?\nANSWER_KEY: k', { question: 'What does HINT: mean?', hint: 'mean?', answerKey: 'k' }]
  ];
  it.each(cases)('%s', (_, text, expected) => {
    expect(parseQuizQuestion(text)).toEqual(expected);
  });
});

describe('parseQuizVerdict', () => {
  const cases = [
    ['VERDICT: Correct\nWell done', 'correct'],
    ['**Verdict:** Partially correct — almost', 'partial'],
    ['verdict： incorrect', 'incorrect'],
    ['VERDICT: **Incorrect**', 'incorrect'],
    ['**VERDICT**: correct', 'correct'],
    ['Verdict: Partially Correct', 'partial'],
    ['Your answer is correct but there is no verdict line', null],
    ['VERDICT - correct', null],
    ['', null]
  ];
  it.each(cases)('%j', (text, expected) => {
    expect(parseQuizVerdict(text)).toBe(expected);
  });
});

describe('quiz requests', () => {
  it('asks about flow cytometry for the general topic and names other topics by value', () => {
    expect(questionMessage('beginner', 'general')).toBe('Generate a beginner-level quiz question about flow cytometry using my current data.');
    expect(questionMessage('advanced', 'qc')).toBe('Generate a advanced-level quiz question about qc using my current data.');
  });

  it('puts the language instruction last and strips trailing white space in English', () => {
    const en = quizMasterPrompt('intermediate', 'general', '');
    expect(en.endsWith('each at the start of a line.')).toBe(true);
    expect(en).toContain('Difficulty: intermediate\nTopic: general\n');
    const ja = quizMasterPrompt('beginner', 'gating', 'Respond in Japanese.');
    expect(ja.endsWith('each at the start of a line.\nRespond in Japanese.')).toBe(true);
    const ev = evaluatorPrompt('Q?', '  my answer  ', 'K', '');
    expect(ev).toContain("Question: Q?\nStudent's answer: my answer\nCorrect answer: K\n");
    expect(ev.endsWith('Partially Correct or Incorrect, in English.')).toBe(true);
  });
});
