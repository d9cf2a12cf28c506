// Textos do cartão do PX-9 e do painel de gating guiado por IA (português europeu).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Confiante',
      qualified: 'Respondido com reservas',
      declined: 'Recusado',
      confidentBlurb: 'Dentro do repertório, e estas células assemelham-se aos dados de treino.',
      qualifiedBlurb: 'Utilizável, mas leia as reservas antes de confiar nos números.',
      declinedBlurb: 'Fora da competência deste modelo. Nenhuma população indicada.',
      cells: 'Células:',
      distribution: {
        unknown: 'não pôde ser avaliada — esta versão não inclui estatísticas da variedade de treino',
        notComparable: 'verificada só em parte — alguns marcadores ilegíveis',
        partialNote: '({pct}% das células que conseguiu ver; os marcadores não lidos não estão abrangidos)',
        typical: 'típica dos dados de treino',
        shifted: 'desviada em relação aos dados de treino',
        farOutside: 'muito fora dos dados de treino',
        note: '({pct}% fora da região treinada; ~1% é normal)'
      },
      whyDeclined: 'Porque é que o modelo recusou',
      whatInstead: 'O que fazer em alternativa:',
      callsHeading: 'A classificação do próprio modelo — por célula, % de todos os eventos',
      notMeasurable: 'não mensurável — o passo {step} não correspondeu a nenhuma célula',
      notAnswered: {
        unusableGate: 'sem resposta — nenhum gate utilizável; a verificação do próprio modelo não se confirma neste ficheiro',
        abstain: 'sem resposta — o modelo recusou este ficheiro'
      },
      pctTitle: '{pct}% de todos os eventos do ficheiro',
      cellCount: { one: '{count} célula', other: '{count} células' },
      callsNote:
        'Estas são as classificações por célula do modelo, úteis para avaliar até que ponto se ajusta a este ficheiro. Os números a reportar vêm dos gates abaixo, depois de os rever e aplicar — são calculados a partir da geometria dos gates, não do modelo.',
      stepsProposed: { one: '{count} passo proposto', other: '{count} passos propostos' },
      stepsReview: '— reveja-os na lista de gates',
      proposedGates: 'Gates propostos — aproximação 2D da classificação do modelo',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured}% captado · {extra}% a mais',
      fidelityTitle:
        'Das células que o modelo selecionou, {captured}% ficam dentro deste polígono. Das células dentro dele, {extra}% NÃO foram selecionadas pelo modelo.',
      create: 'Criar estes gates — reveja antes de guardar',
      createNote: 'O modelo propõe; nunca grava gates por iniciativa própria. Ajustar aqui um limite é o sinal de correção que o melhora.',
      unusable: {
        one: 'Nenhum gate utilizável para {names}: um limite bidimensional em torno dessa população incluiria mais células rejeitadas pelo modelo do que células selecionadas. A população continua indicada acima.',
        other:
          'Nenhum gate utilizável para {names}: um limite bidimensional em torno dessas populações incluiria mais células rejeitadas pelo modelo do que células selecionadas. As populações continuam indicadas acima.'
      },
      notAttempted: 'Não tentado',
      neverTrained: '(nunca treinado em): {names}',
      detail: 'detalhes do modelo e do painel',
      sample: 'Amostra:',
      eventCount: { one: '({count} evento)', other: '({count} eventos)' },
      model: 'Modelo:',
      markersRead: 'Marcadores lidos ({count}):',
      notReadable: 'Ilegíveis ({count}):',
      notReadableNote: '— presentes no painel, mas ausentes do vocabulário do modelo'
    },
    list: {
      heading: 'Propostos — ainda não são gates',
      stepCount: { one: '{count} passo', other: '{count} passos' },
      decided: '{decided}/{total}',
      scatterCleanup: 'limpeza de dispersão — desenhe no gráfico',
      cut: '{marker} {direction} · corte {value}',
      cutNoValue: '{marker} {direction}',
      low: 'baixo',
      high: 'alto',
      captured: '{percent}% captado',
      nothingSelected: 'nada do que o modelo selecionou',
      extraAll: '>99% a mais',
      extra: '{percent}% a mais',
      keeps: 'mantém {percent}% da população',
      gatedOn: 'Gate em',
      readsAs: 'Lido como',
      alsoReads: 'Também lê',
      nothingBeyond: 'Nada além dos próprios gates.',
      noRule: 'Nenhum marcador restringe esta seleção — o modelo não a separa por nada deste painel.',
      waitingOn: 'a aguardar {name}',
      skipped: 'ignorado',
      undoSkip: 'Repor',
      undoSkipTitle: 'Repor este passo, e todos os passos abaixo que dependiam dele',
      orphaned: 'não criado — {name} foi ignorado',
      preview: 'Pré-visualizar',
      stopPreview: 'Parar pré-visualização',
      previewAxesTitle: 'Pôr o gráfico nos eixos deste passo',
      previewCutTitle: 'Mostrar este corte no gráfico',
      draw: 'Desenhar',
      drawing: 'Desenhe-o no gráfico…',
      cancel: 'Cancelar',
      useExisting: 'Usar “{name}”',
      useExistingTitle: 'Usar o gate que já desenhou nestes eixos em vez de desenhar outro',
      apply: 'Aplicar',
      revise: 'Rever',
      skip: 'Ignorar',
      strictness: 'Rigor',
      allPending: 'todos os passos ainda não aceites',
      strictnessHint: 'Mais rigor mantém só as células de que o modelo tem mais certeza, em cada passo — por isso encontra uma população mais pura e mais pequena.',
      cutStrictness: 'Rigor do corte — mais alto é mais rigoroso, e reajusta todos os passos abaixo deste.',
      level: '{name} p{percentile}',
      Widest: 'Mais amplo',
      Inclusive: 'Inclusivo',
      Balanced: 'Equilibrado',
      Strict: 'Rigoroso'
    },
    preview: {
      noBoundary: 'nenhum limite a propor — o gráfico já está nos eixos em que desenharia',
      insideButMissing: 'limite mostrado dentro de {population} — mas {names} ainda não foi desenhado, por isso esta é uma população mais ampla',
      insideButMissingMany: 'limite mostrado dentro de {population} — mas {names} ainda não foram desenhados, por isso esta é uma população mais ampla',
      inside: 'limite mostrado dentro de {population}',
      allButMissing: 'limite mostrado face a TODOS os eventos — {names} ainda não foi desenhado',
      allButMissingMany: 'limite mostrado face a TODOS os eventos — {names} ainda não foram desenhados',
      all: 'limite mostrado face a todos os eventos'
    },
    chain: {
      needsParent: '{label} precisa que o seu pai seja aplicado primeiro.',
      noAxes: '{label} não tem eixos neste ficheiro.',
      couldNotCreate: 'Não foi possível criar {label}: {error}',
      couldNotRefitStep: 'Não foi possível reajustar {label}: {error}',
      couldNotRefit: 'Não foi possível reajustar: {error}'
    },
    compensation: {
      title: 'Compensação para os gates do PX-9',
      useAcquisition:
        'O PX-9 ajustou estes gates com a compensação de aquisição deste ficheiro (a sua própria matriz incorporada). O ficheiro está atualmente sem compensação ou usa outra matriz, pelo que os gates contariam populações diferentes. Mudar este ficheiro para a compensação de aquisição e criar os gates?',
      useAcquisitionConfirm: 'Usar a compensação de aquisição e aplicar',
      useRaw:
        'O PX-9 ajustou estes gates em dados não compensados, porque este ficheiro não tem uma matriz de aquisição utilizável. O ficheiro está atualmente compensado, pelo que os gates contariam populações diferentes. Desligar a compensação deste ficheiro e criar os gates?',
      useRawConfirm: 'Desligar a compensação e aplicar'
    }
  },
  aiGating: {
    button: 'Gating guiado por IA',
    title: 'Gating guiado por IA',
    close: 'Fechar',
    runModel: 'Identificar populações com o modelo do Quarivent',
    runModelHint: 'O nosso próprio modelo treinado — executado localmente, sem chave de API, e indica o que pode e não pode responder.',
    readingCells: { one: 'A ler {count} célula…', other: 'A ler {count} células…' },
    elapsed: '{elapsed}s',
    elapsedOfEstimate: '{elapsed}s / ~{estimate}s',
    elapsedOverran: '{elapsed}s — mais do que o esperado',
    openFileFirst: 'Abra primeiro um ficheiro FCS.'
  }
};
