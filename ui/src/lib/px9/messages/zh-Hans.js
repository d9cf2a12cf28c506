// Texts of the PX-9 card and the AI-guided gating panel (Simplified Chinese).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: '有把握',
      qualified: '附带注意事项的回答',
      declined: '已拒绝',
      confidentBlurb: '在能力范围内，且这些细胞与训练数据相似。',
      qualifiedBlurb: '可用，但在依赖这些数字之前请阅读注意事项。',
      declinedBlurb: '超出此模型的能力范围。未报告任何群体。',
      cells: '细胞：',
      distribution: {
        unknown: '无法评估 — 此构建不含训练数据分布的统计',
        notComparable: '仅部分检查 — 部分标志物无法读取',
        partialNote: '(占其可见细胞的 {pct}%；未读取的标志物不在其内)',
        typical: '与训练数据一致',
        shifted: '偏离训练数据',
        farOutside: '远超出训练数据',
        note: '(训练区域外占 {pct}%；约 1% 属正常)'
      },
      whyDeclined: '模型拒绝的原因',
      whatInstead: '您可以改为：',
      callsHeading: '模型自己的判定 — 逐细胞，占全部事件的 %',
      notMeasurable: '无法测量 — {step} 步骤没有匹配的细胞',
      notAnswered: {
        unusableGate: '未作答 — 没有可用的门；模型自身的检查在此文件上不成立',
        abstain: '未作答 — 模型拒绝了此文件'
      },
      pctTitle: '占文件全部事件的 {pct}%',
      cellCount: { one: '{count} 个细胞', other: '{count} 个细胞' },
      callsNote:
        '这些是模型的逐细胞判定，用于判断它对此文件的拟合程度。要报告的数字来自您审阅并应用后的下方门 — 它们由门的几何形状计算，而非来自模型。',
      stepsProposed: { one: '建议了 {count} 个步骤', other: '建议了 {count} 个步骤' },
      stepsReview: '— 请在门列表中审阅',
      proposedGates: '建议的门 — 模型判定的二维近似',
      axes: '{x_name} × {y_name}',
      fidelity: '捕获 {captured}% · 多出 {extra}%',
      fidelityTitle:
        '模型选中的细胞中有 {captured}% 落在此多边形内。多边形内的细胞中有 {extra}% 未被模型选中。',
      create: '创建这些门 — 保存前请审阅',
      createNote: '模型只提出建议，绝不会自行写入门。您在此调整边界，就是改进它的修正信号。',
      unusable: {
        one: '{names} 没有可用的门：围绕该群体的二维边界会包含比模型选中的更多的被拒细胞。该群体仍在上方报告。',
        other:
          '{names} 没有可用的门：围绕这些群体的二维边界会包含比模型选中的更多的被拒细胞。这些群体仍在上方报告。'
      },
      notAttempted: '未尝试',
      neverTrained: '(从未训练)：{names}',
      detail: '模型和抗体组合详情',
      sample: '样本：',
      eventCount: { one: '({count} 个事件)', other: '({count} 个事件)' },
      model: '模型：',
      markersRead: '已读取的标志物 ({count})：',
      notReadable: '无法读取 ({count})：',
      notReadableNote: '— 存在于抗体组合中，但不在模型的词汇表中'
    },
    list: {
      heading: '建议 — 尚未成为门',
      stepCount: { one: '{count} 个步骤', other: '{count} 个步骤' },
      decided: '{decided}/{total}',
      scatterCleanup: '散射清理 — 请在图上绘制',
      cut: '{marker} {direction} · 切分值 {value}',
      cutNoValue: '{marker} {direction}',
      low: '低',
      high: '高',
      captured: '捕获 {percent}%',
      nothingSelected: '模型未选中任何细胞',
      extraAll: '多出 >99%',
      extra: '多出 {percent}%',
      keeps: '保留群体的 {percent}%',
      gatedOn: '设门于',
      readsAs: '判读为',
      alsoReads: '还判读为',
      nothingBeyond: '除门本身外无其他内容。',
      noRule: '没有标志物约束此选择 — 模型并未依据此抗体组合中的任何标志物将其分开。',
      waitingOn: '等待 {name}',
      skipped: '已跳过',
      undoSkip: '撤销跳过',
      undoSkipTitle: '恢复此步骤，以及其下所有在等待它的步骤',
      orphaned: '未创建 — {name} 已被跳过',
      preview: '预览',
      stopPreview: '停止预览',
      previewAxesTitle: '将图切换到此步骤的坐标轴',
      previewCutTitle: '在图上显示此切分',
      draw: '绘制',
      drawing: '请在图上绘制…',
      cancel: '取消',
      useExisting: '使用“{name}”',
      useExistingTitle: '使用您已在这些坐标轴上绘制的门，而不是再画一个',
      apply: '应用',
      revise: '修改',
      skip: '跳过',
      strictness: '严格度',
      allPending: '所有尚未接受的步骤',
      strictnessHint: '更严格会在每一步只保留模型最有把握的细胞 — 因此得到更纯、更小的群体。',
      cutStrictness: '切分严格度 — 越高越严格，并会重新拟合其下的每个步骤。',
      level: '{name} p{percentile}',
      Widest: '最宽',
      Inclusive: '宽松',
      Balanced: '平衡',
      Strict: '严格'
    },
    preview: {
      noBoundary: '没有可建议的边界 — 图已位于您要绘制的坐标轴上',
      insideButMissing: '边界显示在 {population} 内 — 但 {names} 尚未绘制，因此这是一个更宽的群体',
      insideButMissingMany: '边界显示在 {population} 内 — 但 {names} 尚未绘制，因此这是一个更宽的群体',
      inside: '边界显示在 {population} 内',
      allButMissing: '边界相对全部事件显示 — {names} 尚未绘制',
      allButMissingMany: '边界相对全部事件显示 — {names} 尚未绘制',
      all: '边界相对全部事件显示'
    },
    chain: {
      needsParent: '{label} 需要先应用其父门。',
      noAxes: '{label} 在此文件上没有坐标轴。',
      couldNotCreate: '无法创建 {label}：{error}',
      couldNotRefitStep: '无法重新拟合 {label}：{error}',
      couldNotRefit: '无法重新拟合：{error}'
    },
    compensation: {
      title: 'PX-9 门的补偿',
      useAcquisition:
        'PX-9 用此文件的采集补偿 (其自身嵌入的矩阵) 拟合了这些门。此文件当前未补偿或使用了其他矩阵，因此这些门会计数不同的群体。是否将此文件切换到其采集补偿并创建这些门？',
      useAcquisitionConfirm: '使用采集补偿并应用',
      useRaw:
        '由于此文件没有可用的采集矩阵，PX-9 在未补偿的数据上拟合了这些门。此文件当前已补偿，因此这些门会计数不同的群体。是否关闭此文件的补偿并创建这些门？',
      useRawConfirm: '关闭补偿并应用'
    }
  },
  aiGating: {
    button: 'AI 引导设门',
    title: 'AI 引导设门',
    close: '关闭',
    runModel: '用 Quarivent 模型识别群体',
    runModelHint: '我们自己训练的模型 — 本地运行，无需 API 密钥，并报告它能回答和不能回答的内容。',
    readingCells: { one: '正在读取 {count} 个细胞…', other: '正在读取 {count} 个细胞…' },
    elapsed: '{elapsed} 秒',
    elapsedOfEstimate: '{elapsed} 秒 / 约 {estimate} 秒',
    elapsedOverran: '{elapsed} 秒 — 比预期更长',
    openFileFirst: '请先打开 FCS 文件。'
  }
};
