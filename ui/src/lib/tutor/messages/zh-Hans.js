// Texts of the Tutor's topic browser and quiz (Simplified Chinese).
import articles from './articles.zh-Hans.js';

export default {
  panel: {
    title: '流式细胞术导师',
    categories: '分类',
    allTopics: '所有主题',
    resultsFor: { one: '"{query}" 的 {count} 个结果', other: '"{query}" 的 {count} 个结果' },
    searchPlaceholder: '搜索主题...',
    noTopics: '未找到主题',
    tryDifferent: '请尝试其他搜索词',
    back: '返回主题',
    related: '相关主题',
    askAi: '让 AI 结合我的数据解释'
  },
  categories: {
    fundamentals: '基础',
    gating: '设门',
    compensation: '补偿',
    transforms: '变换',
    markersPanels: '标志物与抗体组合',
    qualityControl: '质量控制',
    analysis: '分析'
  },
  quiz: {
    title: '流式细胞术测验',
    score: '得分：',
    noFile: '未加载文件。打开 FCS 文件以开始测验。',
    heading: '测试您的知识',
    intro: '基于 {file} 中您实际数据由 AI 生成的测验题。选择难度和主题以开始。',
    difficulty: '难度',
    topic: '主题',
    difficulties: { beginner: '初级', intermediate: '中级', advanced: '高级' },
    topics: { general: '综合', gating: '设门', compensation: '补偿', transforms: '变换', qc: '质量控制', populations: '群体' },
    generate: '生成题目',
    resetScore: '重置得分',
    configure: '请先在设置中配置 AI 提供方。',
    generating: '正在分析您的数据并出题...',
    questionNumber: '第 {number} 题',
    showHint: '显示提示',
    hintLabel: '提示：',
    toolCalls: { one: '使用了 {count} 次工具调用', other: '使用了 {count} 次工具调用' },
    yourAnswer: '您的答案',
    answerPlaceholder: '在此输入答案...',
    check: '检查答案',
    checkingButton: '正在检查...',
    checking: '正在评估您的答案...',
    scoreLine: '得分：{correct}/{total}',
    changeSettings: '更改设置',
    next: '下一题',
    errors: {
      noFile: '未加载文件。请先打开 FCS 文件。',
      noProvider: '未配置 AI 提供方。',
      parse: '无法从 AI 回复中解析题目。请重试。'
    }
  },
  articles
};
