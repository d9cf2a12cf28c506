// Texts of the Tutor's topic browser and quiz (Japanese).
import articles from './articles.ja.js';

export default {
  panel: {
    title: 'フローサイトメトリー チューター',
    categories: 'カテゴリー',
    allTopics: 'すべてのトピック',
    resultsFor: { one: '"{query}" の結果 {count} 件', other: '"{query}" の結果 {count} 件' },
    searchPlaceholder: 'トピックを検索...',
    noTopics: 'トピックが見つかりません',
    tryDifferent: '別の検索語をお試しください',
    back: 'トピック一覧に戻る',
    related: '関連トピック',
    askAi: '自分のデータでこれを説明するよう AI に依頼'
  },
  categories: {
    fundamentals: '基礎',
    gating: 'ゲーティング',
    compensation: '蛍光補正',
    transforms: '変換',
    markersPanels: 'マーカーとパネル',
    qualityControl: '品質管理',
    analysis: '解析'
  },
  quiz: {
    title: 'フローサイトメトリー クイズ',
    score: 'スコア:',
    noFile: 'ファイルが読み込まれていません。クイズを始めるには FCS ファイルを開いてください。',
    heading: '知識をテスト',
    intro: '{file} の実際のデータに基づいて AI が作成するクイズです。難易度とトピックを選んで始めてください。',
    difficulty: '難易度',
    topic: 'トピック',
    difficulties: { beginner: '初級', intermediate: '中級', advanced: '上級' },
    topics: { general: '一般', gating: 'ゲーティング', compensation: '蛍光補正', transforms: '変換', qc: '品質管理', populations: '集団' },
    generate: '問題を作成',
    resetScore: 'スコアをリセット',
    configure: '先に設定で AI プロバイダーを設定してください。',
    generating: 'データを解析して問題を作成中...',
    questionNumber: '問題 {number}',
    showHint: 'ヒントを表示',
    hintLabel: 'ヒント:',
    toolCalls: { one: 'ツール呼び出し {count} 回', other: 'ツール呼び出し {count} 回' },
    yourAnswer: 'あなたの回答',
    answerPlaceholder: 'ここに回答を入力...',
    check: '回答を確認',
    checkingButton: '確認中...',
    checking: '回答を評価中...',
    scoreLine: 'スコア: {correct}/{total}',
    changeSettings: '設定を変更',
    next: '次の問題',
    errors: {
      noFile: 'ファイルが読み込まれていません。先に FCS ファイルを開いてください。',
      noProvider: 'AI プロバイダーが設定されていません。',
      parse: 'AI の応答から問題を読み取れませんでした。もう一度お試しください。'
    }
  },
  articles
};
