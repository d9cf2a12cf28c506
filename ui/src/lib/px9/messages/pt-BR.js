// Textos do cartão do PX-9 e do painel de gating guiado por IA (português do Brasil).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Confiante',
      qualified: 'Respondido com ressalvas',
      declined: 'Recusado',
      confidentBlurb: 'Dentro do repertório, e estas células se parecem com os dados de treinamento.',
      qualifiedBlurb: 'Utilizável, mas leia as ressalvas antes de confiar nos números.',
      declinedBlurb: 'Fora da competência deste modelo. Nenhuma população informada.',
      cells: 'Células:',
      distribution: {
        unknown: 'não pôde ser avaliada — esta versão não traz estatísticas da variedade de treinamento',
        notComparable: 'verificada só em parte — alguns marcadores ilegíveis',
        partialNote: '({pct}% das células que ele pôde ver; os marcadores não lidos não estão cobertos)',
        typical: 'típica dos dados de treinamento',
        shifted: 'deslocada em relação aos dados de treinamento',
        farOutside: 'muito fora dos dados de treinamento',
        note: '({pct}% fora da região treinada; ~1% é normal)'
      },
      whyDeclined: 'Por que o modelo recusou',
      whatInstead: 'O que fazer em vez disso:',
      callsHeading: 'A classificação do próprio modelo — por célula, % de todos os eventos',
      notMeasurable: 'não mensurável — o passo {step} não correspondeu a nenhuma célula',
      notAnswered: {
        unusableGate: 'sem resposta — nenhum gate utilizável; a verificação do próprio modelo não se sustenta neste arquivo',
        abstain: 'sem resposta — o modelo recusou este arquivo'
      },
      pctTitle: '{pct}% de todos os eventos do arquivo',
      cellCount: { one: '{count} célula', other: '{count} células' },
      callsNote:
        'Estas são as classificações por célula do modelo, úteis para julgar o quanto ele se ajusta a este arquivo. Os números a relatar vêm dos gates abaixo, depois que você os revisar e aplicar — eles são calculados a partir da geometria dos gates, não do modelo.',
      stepsProposed: { one: '{count} passo proposto', other: '{count} passos propostos' },
      stepsReview: '— revise-os na lista de gates',
      proposedGates: 'Gates propostos — aproximação 2D da classificação do modelo',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured}% captado · {extra}% a mais',
      fidelityTitle:
        'Das células que o modelo selecionou, {captured}% ficam dentro deste polígono. Das células dentro dele, {extra}% NÃO foram selecionadas pelo modelo.',
      create: 'Criar estes gates — revise antes de salvar',
      createNote: 'O modelo propõe; ele nunca grava gates por conta própria. Ajustar um limite aqui é o sinal de correção que o melhora.',
      unusable: {
        one: 'Nenhum gate utilizável para {names}: um limite bidimensional em torno dessa população incluiria mais células rejeitadas pelo modelo do que células selecionadas. A população continua informada acima.',
        other:
          'Nenhum gate utilizável para {names}: um limite bidimensional em torno dessas populações incluiria mais células rejeitadas pelo modelo do que células selecionadas. As populações continuam informadas acima.'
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
      nothingSelected: 'nada que o modelo selecionou',
      extraAll: '>99% a mais',
      extra: '{percent}% a mais',
      keeps: 'mantém {percent}% da população',
      gatedOn: 'Gate em',
      readsAs: 'Lido como',
      alsoReads: 'Também lê',
      nothingBeyond: 'Nada além dos próprios gates.',
      noRule: 'Nenhum marcador restringe esta seleção — o modelo não a separa por nada deste painel.',
      waitingOn: 'aguardando {name}',
      skipped: 'pulado',
      undoSkip: 'Desfazer pulo',
      undoSkipTitle: 'Trazer este passo de volta, e todos os passos abaixo que dependiam dele',
      orphaned: 'não criado — {name} foi pulado',
      preview: 'Pré-visualizar',
      stopPreview: 'Parar pré-visualização',
      previewAxesTitle: 'Colocar o gráfico nos eixos deste passo',
      previewCutTitle: 'Mostrar este corte no gráfico',
      draw: 'Desenhar',
      drawing: 'Desenhe-o no gráfico…',
      cancel: 'Cancelar',
      useExisting: 'Usar “{name}”',
      useExistingTitle: 'Usar o gate que você já desenhou nestes eixos em vez de desenhar outro',
      apply: 'Aplicar',
      revise: 'Revisar',
      skip: 'Pular',
      strictness: 'Rigor',
      allPending: 'todos os passos ainda não aceitos',
      strictnessHint: 'Mais rigor mantém só as células de que o modelo tem mais certeza, em cada passo — então encontra uma população mais pura e menor.',
      cutStrictness: 'Rigor do corte — mais alto é mais rigoroso, e reajusta todos os passos abaixo deste.',
      level: '{name} p{percentile}',
      Widest: 'Mais amplo',
      Inclusive: 'Inclusivo',
      Balanced: 'Equilibrado',
      Strict: 'Rigoroso'
    },
    preview: {
      noBoundary: 'nenhum limite a propor — o gráfico já está nos eixos em que você desenharia',
      insideButMissing: 'limite mostrado dentro de {population} — mas {names} ainda não foi desenhado, então esta é uma população mais ampla',
      insideButMissingMany: 'limite mostrado dentro de {population} — mas {names} ainda não foram desenhados, então esta é uma população mais ampla',
      inside: 'limite mostrado dentro de {population}',
      allButMissing: 'limite mostrado contra TODOS os eventos — {names} ainda não foi desenhado',
      allButMissingMany: 'limite mostrado contra TODOS os eventos — {names} ainda não foram desenhados',
      all: 'limite mostrado contra todos os eventos'
    },
    chain: {
      needsParent: '{label} precisa que o seu pai seja aplicado antes.',
      noAxes: '{label} não tem eixos neste arquivo.',
      couldNotCreate: 'Não foi possível criar {label}: {error}',
      couldNotRefitStep: 'Não foi possível reajustar {label}: {error}',
      couldNotRefit: 'Não foi possível reajustar: {error}'
    },
    compensation: {
      title: 'Compensação para os gates do PX-9',
      useAcquisition:
        'O PX-9 ajustou estes gates com a compensação de aquisição deste arquivo (a sua própria matriz embutida). O arquivo está atualmente sem compensação ou usa outra matriz, então os gates contariam populações diferentes. Mudar este arquivo para a compensação de aquisição e criar os gates?',
      useAcquisitionConfirm: 'Usar a compensação de aquisição e aplicar',
      useRaw:
        'O PX-9 ajustou estes gates em dados não compensados, porque este arquivo não tem matriz de aquisição utilizável. O arquivo está compensado no momento, então os gates contariam populações diferentes. Desligar a compensação deste arquivo e criar os gates?',
      useRawConfirm: 'Desligar a compensação e aplicar'
    }
  },
  aiGating: {
    button: 'Gating guiado por IA',
    title: 'Gating guiado por IA',
    close: 'Fechar',
    runModel: 'Identificar populações com o modelo do Quarivent',
    runModelHint: 'Nosso próprio modelo treinado — roda localmente, sem chave de API, e informa o que pode e o que não pode responder.',
    readingCells: { one: 'Lendo {count} célula…', other: 'Lendo {count} células…' },
    elapsed: '{elapsed}s',
    elapsedOfEstimate: '{elapsed}s / ~{estimate}s',
    elapsedOverran: '{elapsed}s — mais que o esperado',
    openFileFirst: 'Abra um arquivo FCS primeiro.'
  }
};
