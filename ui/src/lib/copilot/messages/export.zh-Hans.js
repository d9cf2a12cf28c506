// Texts of the conversation export dialog (Simplified Chinese).
export default {
  conversationExport: {
    title: '导出对话',
    contains: '.zip 文件将包含：',
    conversationJson: '每条消息、每次工具调用及其参数和结果、建议的步骤及您的处理、提供方和模型、耗时和 token 用量。',
    transcriptMd: '同一对话的可读版本。',
    figures: {
      one: 'Copilot 在此对话中生成的 {count} 个图形。',
      other: 'Copilot 在此对话中生成的 {count} 个图形。'
    },
    neverIncluded: '绝不包含：事件数据、API 密钥或其他凭据。',
    replaceNames: '用占位符替换文件名和文件夹路径',
    replaceHint: '例如 {file} 和 {folder}，在整个导出中保持一致。',
    nothingUploaded: '不会上传任何内容。保存位置和发送对象由您决定。',
    cancel: '取消',
    save: '保存…',
    zipFilter: 'Zip 归档',
    failureTitle: '对话导出',
    saved: '对话已保存为 {file}。',
    menuEntry: '导出对话…'
  }
};
