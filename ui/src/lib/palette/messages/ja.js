// Texts of the command palette (Japanese).
export default {
  title: 'コマンド',
  placeholder: 'コマンドを入力…',
  empty: '一致するコマンドはありません',
  entries: {
    toggleCopilot: 'Copilot の表示切り替え',
    tutorMode: 'Copilot: チューターモード',
    openTutor: 'フローサイトメトリー チューターを開く',
    quiz: 'フローサイトメトリー クイズ',
    generateReport: 'AI レポートを作成',
    dataCheck: 'データ品質をチェック',
    batchInsights: 'バッチインサイト'
  }
};
