// The Tutor quiz's requests and the reading of its replies: the quiz-master
// and evaluator prompts, the question and verdict parsers. Pure.

export const DIFFICULTIES = ['beginner', 'intermediate', 'advanced'];
export const QUIZ_TOPICS = ['general', 'gating', 'compensation', 'transforms', 'qc', 'populations'];

export const QUESTION_LIMITS = { maxTokens: 4096, maxIterations: 8 };
export const CHECK_LIMITS = { maxTokens: 4096, maxIterations: 4 };

export function questionMessage(difficulty, topic) {
  const about = topic === 'general' ? 'flow cytometry' : topic;
  return `Generate a ${difficulty}-level quiz question about ${about} using my current data.`;
}

export const CHECK_MESSAGE = 'Evaluate my answer to the quiz question.';

const finish = (lines) => lines.join('\n').trimEnd();

export function quizMasterPrompt(difficulty, topic, instruction) {
  return finish([
    "You are a flow cytometry quiz master. Generate a quiz question about the user's actual data.",
    '',
    'IMPORTANT: Use the available tools to inspect the data FIRST, then generate a question based on what you find. The question should be specific to their data, not generic.',
    '',
    `Difficulty: ${difficulty}`,
    `Topic: ${topic}`,
    '',
    'For beginner: Questions about identifying parameters, understanding scatter plots, basic cell populations',
    'For intermediate: Questions about gating strategies, compensation effects, transform selection, population percentages',
    'For advanced: Questions about rare events, compensation matrix interpretation, statistical analysis, troubleshooting artifacts',
    '',
    'Format your response EXACTLY as:',
    'QUESTION: [Your question here]',
    'HINT: [Optional hint]',
    'ANSWER_KEY: [The correct answer - this will be hidden from the student]',
    '',
    'The labels QUESTION:, HINT: and ANSWER_KEY: are parsed by the app: write them exactly like that, in English, each at the start of a line.',
    instruction ?? ''
  ]);
}

export function evaluatorPrompt(question, answer, answerKey, instruction) {
  return finish([
    "You are evaluating a student's answer to a flow cytometry quiz question.",
    '',
    `Question: ${question}`,
    `Student's answer: ${String(answer).trim()}`,
    `Correct answer: ${answerKey}`,
    '',
    "Evaluate the student's response:",
    '1. Is it correct, partially correct, or incorrect?',
    '2. Explain the correct answer clearly',
    '3. If wrong, explain what they might have confused',
    '4. Suggest what to study next',
    '',
    "Be encouraging but accurate. Use the student's actual data to illustrate the explanation.",
    '',
    'Format:',
    'VERDICT: Correct / Partially Correct / Incorrect',
    '[Your explanation]',
    '',
    'The VERDICT line is parsed by the app: write "VERDICT:" followed by exactly one of Correct, Partially Correct or Incorrect, in English.',
    instruction ?? ''
  ]);
}

/** Where the text after `label` plus a colon starts (before any white space), or -1. */
function labelEnd(text, label) {
  const re = new RegExp(`${label}[:：]`);
  const m = re.exec(text);
  return m ? m.index + m[0].length : -1;
}

/** The first line feed at or after `from` directly followed by one of the labels and a colon. */
function sectionEnd(text, from, labels) {
  const re = new RegExp(`\\n(?:${labels.join('|')})[:：]`, 'g');
  re.lastIndex = from;
  const m = re.exec(text);
  return m ? m.index : text.length;
}

function section(text, label, nextLabels) {
  const start = labelEnd(text, label);
  if (start < 0) return null;
  const end = nextLabels.length > 0 ? sectionEnd(text, start, nextLabels) : text.length;
  // a section that ends before it starts (a label directly after the colon) is empty
  return end <= start ? '' : text.slice(start, end).trim();
}

/**
 * {question, hint, answerKey} from a quiz-master reply. Labels are
 * case-sensitive; the colon may be full-width; an empty hint is none.
 */
export function parseQuizQuestion(text) {
  const s = typeof text === 'string' ? text : '';
  const question = section(s, 'QUESTION', ['HINT', 'ANSWER_KEY']) ?? '';
  const hint = section(s, 'HINT', ['ANSWER_KEY']);
  const answerKey = section(s, 'ANSWER_KEY', []) ?? '';
  return { question, hint: hint ? hint : null, answerKey };
}

const VERDICT = /verdict\**\s*[:：]\s*\**\s*(partially correct|incorrect|correct)/i;

/** "correct", "partial", "incorrect" or null, from an evaluation. */
export function parseQuizVerdict(text) {
  const m = VERDICT.exec(typeof text === 'string' ? text : '');
  if (!m) return null;
  const v = m[1].toLowerCase();
  return v === 'partially correct' ? 'partial' : v;
}
