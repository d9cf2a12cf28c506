// Texts of the conversation export dialog (Japanese).
export default {
  conversationExport: {
    title: '会話をエクスポート',
    contains: '.zip ファイルには次のものが含まれます:',
    conversationJson: 'すべてのメッセージ、引数と結果付きの各ツール呼び出し、提案されたステップとその扱い、プロバイダーとモデル、所要時間とトークン使用量。',
    transcriptMd: '同じ会話を人が読める形で。',
    figures: {
      one: 'この会話で Copilot が作成した {count} 個の図。',
      other: 'この会話で Copilot が作成した {count} 個の図。'
    },
    neverIncluded: '決して含まれないもの: イベントデータ、API キー、その他の資格情報。',
    replaceNames: 'ファイル名とフォルダーのパスをプレースホルダーに置き換える',
    replaceHint: '{file} や {folder} など、エクスポート全体で同じものを使います。',
    nothingUploaded: '何もアップロードされません。保存先と送り先はご自身で選びます。',
    cancel: 'キャンセル',
    save: '保存…',
    zipFilter: 'Zip アーカイブ',
    failureTitle: '会話のエクスポート',
    saved: '会話を {file} として保存しました。',
    menuEntry: '会話をエクスポート…'
  }
};
