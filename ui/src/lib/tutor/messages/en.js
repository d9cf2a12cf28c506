// Texts of the Tutor's topic browser and quiz (English, the base).
import articles from './articles.en.js';

export default {
  panel: {
    title: 'Flow Cytometry Tutor',
    categories: 'Categories',
    allTopics: 'All Topics',
    resultsFor: { one: '{count} result for "{query}"', other: '{count} results for "{query}"' },
    searchPlaceholder: 'Search topics...',
    noTopics: 'No topics found',
    tryDifferent: 'Try a different search term',
    back: 'Back to topics',
    related: 'Related Topics',
    askAi: 'Ask AI to explain this with my data'
  },
  categories: {
    fundamentals: 'Fundamentals',
    gating: 'Gating',
    compensation: 'Compensation',
    transforms: 'Transforms',
    markersPanels: 'Markers & Panels',
    qualityControl: 'Quality Control',
    analysis: 'Analysis'
  },
  quiz: {
    title: 'Flow Cytometry Quiz',
    score: 'Score:',
    noFile: 'No file loaded. Open an FCS file to start the quiz.',
    heading: 'Test Your Knowledge',
    intro: 'AI-generated quiz questions based on your actual data in {file}. Choose a difficulty and topic to begin.',
    difficulty: 'Difficulty',
    topic: 'Topic',
    difficulties: { beginner: 'Beginner', intermediate: 'Intermediate', advanced: 'Advanced' },
    topics: { general: 'General', gating: 'Gating', compensation: 'Compensation', transforms: 'Transforms', qc: 'Quality Control', populations: 'Populations' },
    generate: 'Generate Question',
    resetScore: 'Reset Score',
    configure: 'Configure an AI provider in settings first.',
    generating: 'Analyzing your data and crafting a question...',
    questionNumber: 'Question {number}',
    showHint: 'Show Hint',
    hintLabel: 'Hint:',
    toolCalls: { one: '{count} tool call used', other: '{count} tool calls used' },
    yourAnswer: 'Your Answer',
    answerPlaceholder: 'Type your answer here...',
    check: 'Check Answer',
    checkingButton: 'Checking...',
    checking: 'Evaluating your answer...',
    scoreLine: 'Score: {correct}/{total}',
    changeSettings: 'Change Settings',
    next: 'Next Question',
    errors: {
      noFile: 'No file loaded. Open an FCS file first.',
      noProvider: 'No AI provider configured.',
      parse: 'Could not parse question from AI response. Try again.'
    }
  },
  articles
};
