// Texts of the PX-9 card and the AI-guided gating panel (Japanese).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: '確信あり',
      qualified: '注意点付きで回答',
      declined: '回答を辞退',
      confidentBlurb: '対応範囲内で、これらの細胞は学習データに似ています。',
      qualifiedBlurb: '使えますが、数値に頼る前に注意点を読んでください。',
      declinedBlurb: 'このモデルの対応範囲外です。集団は報告されません。',
      cells: '細胞:',
      distribution: {
        unknown: '評価できません — このビルドには学習データ分布の統計がありません',
        notComparable: '一部のみ確認 — 読み取れないマーカーがあります',
        partialNote: '(確認できた細胞の {pct}%。読み取れなかったマーカーは対象外)',
        typical: '学習データとして典型的',
        shifted: '学習データからずれています',
        farOutside: '学習データから大きく外れています',
        note: '(学習した領域外が {pct}%。約 1% が通常です)'
      },
      whyDeclined: 'モデルが辞退した理由',
      whatInstead: '代わりにできること:',
      callsHeading: 'モデル自身の判定 — 細胞単位、全イベントに対する %',
      notMeasurable: '測定不能 — {step} のステップに一致する細胞がありません',
      notAnswered: {
        unusableGate: '回答なし — 使えるゲートがありません。このファイルではモデル自身のチェックが成り立ちません',
        abstain: '回答なし — モデルはこのファイルを辞退しました'
      },
      pctTitle: 'ファイルの全イベントの {pct}%',
      cellCount: { one: '{count} 細胞', other: '{count} 細胞' },
      callsNote:
        'これはモデルによる細胞ごとの判定で、このファイルへの当てはまり具合を判断するのに役立ちます。報告する数値は、下のゲートを確認して適用した後にそこから得られます — それらはモデルではなくゲートの形状から計算されます。',
      stepsProposed: { one: '{count} ステップを提案', other: '{count} ステップを提案' },
      stepsReview: '— ゲートリストで確認してください',
      proposedGates: '提案されたゲート — モデルの判定の 2D 近似',
      axes: '{x_name} × {y_name}',
      fidelity: '捕捉 {captured}% · 余分 {extra}%',
      fidelityTitle:
        'モデルが選んだ細胞のうち {captured}% がこの多角形の中にあります。中にある細胞のうち {extra}% はモデルが選んでいません。',
      create: 'これらのゲートを作成 — 保存前に確認',
      createNote: 'モデルは提案するだけで、自分でゲートを書き込むことはありません。ここで境界を調整すると、それがモデルを改善する修正シグナルになります。',
      unusable: {
        one: '{names} に使えるゲートはありません: その集団を囲む 2 次元の境界は、モデルが選んだ細胞よりも除外した細胞を多く含んでしまいます。集団は上で引き続き報告されています。',
        other:
          '{names} に使えるゲートはありません: それらの集団を囲む 2 次元の境界は、モデルが選んだ細胞よりも除外した細胞を多く含んでしまいます。集団は上で引き続き報告されています。'
      },
      notAttempted: '未実施',
      neverTrained: '(学習対象外): {names}',
      detail: 'モデルとパネルの詳細',
      sample: 'サンプル:',
      eventCount: { one: '({count} イベント)', other: '({count} イベント)' },
      model: 'モデル:',
      markersRead: '読み取ったマーカー ({count}):',
      notReadable: '読み取れないもの ({count}):',
      notReadableNote: '— パネルにはあるが、モデルの語彙にないもの'
    },
    list: {
      heading: '提案 — まだゲートではありません',
      stepCount: { one: '{count} ステップ', other: '{count} ステップ' },
      decided: '{decided}/{total}',
      scatterCleanup: '散乱光のクリーンアップ — プロット上に描いてください',
      cut: '{marker} {direction} · 閾値 {value}',
      cutNoValue: '{marker} {direction}',
      low: '低',
      high: '高',
      captured: '捕捉 {percent}%',
      nothingSelected: 'モデルが選んだものなし',
      extraAll: '余分 >99%',
      extra: '余分 {percent}%',
      keeps: '集団の {percent}% を保持',
      gatedOn: 'ゲートの軸',
      readsAs: '判定',
      alsoReads: 'その他の判定',
      nothingBeyond: 'ゲートそのもの以外にはありません。',
      noRule: 'この選択を制約するマーカーはありません — モデルはこのパネルのどのマーカーでもこれを分離していません。',
      waitingOn: '{name} を待機中',
      skipped: 'スキップ済み',
      undoSkip: 'スキップを取り消す',
      undoSkipTitle: 'このステップと、それを待っていた下のすべてのステップを戻す',
      orphaned: '作成されませんでした — {name} がスキップされました',
      preview: 'プレビュー',
      stopPreview: 'プレビューを停止',
      previewAxesTitle: 'プロットをこのステップの軸にする',
      previewCutTitle: 'この閾値をプロット上に表示',
      draw: '描画',
      drawing: 'プロット上に描いてください…',
      cancel: 'キャンセル',
      useExisting: '「{name}」を使用',
      useExistingTitle: '別のゲートを描く代わりに、これらの軸ですでに描いたゲートを使う',
      apply: '適用',
      revise: '修正',
      skip: 'スキップ',
      strictness: '厳しさ',
      allPending: 'まだ承認していないすべてのステップ',
      strictnessHint: '厳しくすると各ステップでモデルが最も確信している細胞だけを残すため、より純度が高く小さい集団になります。',
      cutStrictness: '閾値の厳しさ — 高いほど厳しく、これより下のすべてのステップを当てはめ直します。',
      level: '{name} p{percentile}',
      Widest: '最も広い',
      Inclusive: '広め',
      Balanced: '標準',
      Strict: '厳しい'
    },
    preview: {
      noBoundary: '提案する境界はありません — プロットは描くべき軸になっています',
      insideButMissing: '{population} の中に境界を表示 — ただし {names} はまだ描かれていないため、これはより広い集団です',
      insideButMissingMany: '{population} の中に境界を表示 — ただし {names} はまだ描かれていないため、これはより広い集団です',
      inside: '{population} の中に境界を表示',
      allButMissing: '全イベントに対して境界を表示 — {names} はまだ描かれていません',
      allButMissingMany: '全イベントに対して境界を表示 — {names} はまだ描かれていません',
      all: '全イベントに対して境界を表示'
    },
    chain: {
      needsParent: '{label} には先に親を適用する必要があります。',
      noAxes: '{label} にはこのファイル上の軸がありません。',
      couldNotCreate: '{label} を作成できませんでした: {error}',
      couldNotRefitStep: '{label} を当てはめ直せませんでした: {error}',
      couldNotRefit: '当てはめ直せませんでした: {error}'
    },
    compensation: {
      title: 'PX-9 ゲートの補正',
      useAcquisition:
        'PX-9 はこれらのゲートを、このファイルの取得時の補正 (埋め込まれたマトリックス) で当てはめました。このファイルは現在補正なしか別のマトリックスを使っているため、ゲートは別の集団をカウントしてしまいます。このファイルを取得時の補正に切り替えてゲートを作成しますか?',
      useAcquisitionConfirm: '取得時の補正を使って適用',
      useRaw:
        'このファイルには使える取得時マトリックスがないため、PX-9 はこれらのゲートを補正なしのデータで当てはめました。このファイルは現在補正されているため、ゲートは別の集団をカウントしてしまいます。このファイルの補正をオフにしてゲートを作成しますか?',
      useRawConfirm: '補正をオフにして適用'
    }
  },
  aiGating: {
    button: 'AI ガイド付きゲーティング',
    title: 'AI ガイド付きゲーティング',
    close: '閉じる',
    runModel: 'Quarivent モデルで集団を特定',
    runModelHint: '独自に学習したモデル — ローカルで動作し、API キー不要で、答えられることと答えられないことを報告します。',
    readingCells: { one: '{count} 個の細胞を読み取り中…', other: '{count} 個の細胞を読み取り中…' },
    elapsed: '{elapsed} 秒',
    elapsedOfEstimate: '{elapsed} 秒 / 約 {estimate} 秒',
    elapsedOverran: '{elapsed} 秒 — 予想より長くかかっています',
    openFileFirst: '先に FCS ファイルを開いてください。'
  }
};
