// Texts of the command palette (Simplified Chinese).
export default {
  title: '命令',
  placeholder: '输入命令…',
  empty: '没有匹配的命令',
  entries: {
    toggleCopilot: '切换 Copilot',
    tutorMode: 'Copilot：导师模式',
    openTutor: '打开流式细胞术导师',
    quiz: '流式细胞术测验',
    generateReport: '生成 AI 报告',
    dataCheck: '检查数据质量',
    batchInsights: '批量洞察'
  }
};
