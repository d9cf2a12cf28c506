// Textos da árvore de gates, da lista de gates e dos ficheiros de gates (português europeu).
export default {
  binding: {
    absent: 'ausente',
    inferredMismatch:
      'Não contado neste ficheiro: o gate foi guardado antes de os nomes dos canais serem registados e é considerado em {channel}, mas a coluna {n} deste ficheiro é {actual}. Mova ou volte a desenhar o gate neste ficheiro para confirmar os seus canais.',
    markerElsewhere:
      'Não contado neste ficheiro: o gate foi desenhado em {channel}. Aqui {named} tem outro marcador e {marker} está em {elsewhere}, pelo que é ambíguo a que canal o gate se refere.',
    nameTwice: 'Não contado neste ficheiro: o gate foi desenhado em {channel}, e este ficheiro tem mais de um canal chamado {name}.',
    markerAmbiguous:
      'Não contado neste ficheiro: o gate foi desenhado em {channel}. Este ficheiro não tem canal {name}, e {marker} está em mais de um ({channels}), pelo que é ambíguo a qual deles o gate se refere.',
    noChannel: 'Não contado neste ficheiro: o gate foi desenhado em {channel}, e este ficheiro não tem nenhum canal com esse nome ou marcador.'
  },
  check: {
    notObject: 'o gate não é um objeto',
    unknownType: 'tipo de gate desconhecido {type}',
    missingField: 'falta o campo {field}',
    badIndex: '{field} não é um número inteiro dentro do intervalo',
    badNumber: '{field} não é um número',
    badVertices: 'os seus vértices não são pares de números',
    badOperation: 'operação desconhecida {operation}',
    badGateIds: 'os seus gate_ids não são uma lista de ids de gates',
    badBinding: 'o seu {field} não é um registo de canal',
    item: '“{name}” ({problem})',
    refused: 'Nada foi importado: estes gates têm uma forma inválida: {gates}.'
  },
  errors: {
    templateNotJson: 'O ficheiro não é um modelo de gates (não é JSON válido).',
    templateNotList: 'O ficheiro não é um modelo de gates (era esperada uma lista de gates).',
    templateGateMalformed: 'O gate {n} do modelo está incompleto ou mal formado.',
    booleanMissing:
      'Um gate booleano refere-se a um gate que já não existe ({id}), pelo que não pode ser avaliado. Volte a criar o gate booleano a partir de gates existentes.',
    booleanLoop: 'Um gate booleano é construído sobre si próprio, pelo que não pode ser avaliado. Volte a criar o gate booleano a partir de outros gates.',
    ancestorNotCounted: '“{parent}” não pode ser contado, nem as populações dentro dele.'
  },
  origin: {
    drawn: 'Desenhado à mão',
    drawnQuadrant: 'Desenhado à mão (ferramenta de quadrantes)',
    model: 'Feito pelo PX-9',
    copilotModel: 'Feito pelo Copilot ({model})',
    copilot: 'Feito pelo Copilot',
    importedFormat: 'Importado ({format})',
    imported: 'Importado',
    clusteringMethod: 'Feito por clustering ({method})',
    clustering: 'Feito por clustering',
    copy: 'Cópia de {name}',
    unknown: 'Origem não registada (guardado por uma versão anterior)'
  },
  list: {
    collapse: 'Recolher',
    expand: 'Expandir',
    changeColor: 'Clique para mudar a cor',
    renameTitle: '{name} — duplo clique para mudar o nome',
    ofParent: '{percent} do pai',
    notCounted: 'não contado',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: não contado',
    booleanType: 'booleano: {operation}',
    types: { rectangle: 'retângulo', polygon: 'polígono', ellipse: 'elipse', range: 'intervalo', quadrant: 'quadrante', label: 'etiqueta' },
    showStats: 'Mostrar estatísticas por ficheiro',
    hideStats: 'Ocultar estatísticas por ficheiro',
    percentOfParent: 'Percentagem da população pai',
    percentOfAll: 'Percentagem de todos os eventos do ficheiro',
    noResult: '--',
    hide: 'Ocultar gate nos gráficos',
    show: 'Mostrar gate nos gráficos',
    rename: 'Mudar o nome do gate',
    drillDown: 'Entrar no gate',
    duplicate: 'Duplicar gate',
    remove: 'Remover gate',
    dropRoot: 'Largue aqui para mover para o nível de raiz',
    empty: 'Nenhum gate definido. Use as ferramentas de gate para desenhar gates no gráfico.',
    emptyProposals: 'Ainda não há gates — os passos acima são propostas até os aceitar.',
    createBoolean: 'Criar gate booleano',
    cancel: 'Cancelar',
    operation: 'Operação:',
    selectMany: 'Selecione 2+ gates para combinar:',
    selectOne: 'Selecione 1 gate para negar:',
    createOperation: 'Criar gate {operation}',
    exportGates: 'Exportar gates',
    importGates: 'Importar gates',
    importGatesTitle: 'Ler um modelo de gates do Quarivent (.qvr)',
    exportGatingMl: 'Exportar Gating-ML',
    exportGatingMlTitle: 'Gravar a árvore de gates como ISAC Gating-ML 2.0, legível pelo FlowKit, Cytobank e FCS Express',
    importGatingMl: 'Importar Gating-ML',
    importGatingMlTitle: 'Ler gates de um ficheiro ISAC Gating-ML 2.0, fazendo corresponder os canais pelo nome',
    clearAll: 'Limpar todos os gates',
    dismiss: 'fechar',
    templateFilter: 'Modelo de gates',
    templateExport: 'Exportação de modelo de gates',
    templateImport: 'Importação de modelo de gates',
    badgeData: 'pelos dados',
    badgeEdited: 'editado por si',
    badgeModel: 'PX-9',
    wholeFile: 'o ficheiro inteiro',
    tipData:
      'Recortado pelo Quarivent a partir dos dados deste ficheiro ({method}, confiança {confidence}), medido em {parent}. Provisório — reveja-o no gráfico ou face a um controlo.',
    tipDataEdited:
      'Editado por si. Originalmente definido pelos dados: recortado pelo Quarivent ({method}, confiança {confidence}) em {parent}; esse recorte já não descreve este gate.',
    tipModel: 'Proposto pelo PX-9 para {population}, não editado desde então.',
    tipModelEdited: 'Editado por si. Originalmente proposto pelo PX-9 para {population}.',
    undo: 'Anular alteração do gate',
    redo: 'Refazer alteração do gate'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Não exportado: a matriz de compensação deste ficheiro refere canais que o ficheiro não tem, pelo que os seus valores compensados, e o espaço em que estão os seus gates, são indefinidos. Corrija a matriz ou desligue a compensação e exporte novamente.',
    wrote: { one: '{count} gate gravado.', other: '{count} gates gravados.' },
    wroteOmitted: {
      one: '{count} gate gravado. Não representável em Gating-ML: {omitted}',
      other: '{count} gates gravados. Não representáveis em Gating-ML: {omitted}'
    },
    imported: { one: '{count} gate importado.', other: '{count} gates importados.' },
    importedSome: {
      one: '{imported} de {count} gate importados. Ignorados:\n{skipped}',
      other: '{imported} de {count} gates importados. Ignorados:\n{skipped}'
    },
    importTitle: 'Importação de Gating-ML',
    switched: 'Este ficheiro é agora contado em {space}, a compensação em que os gates foram desenhados.',
    markerBindings: 'Associados pelo marcador ($PnS), porque nenhum nome de canal ($PnN) correspondeu: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Compensação do Gating-ML',
    switchQuestion:
      'Estes gates foram desenhados em {target}. Este ficheiro é atualmente contado em {current}. Um gate contado numa compensação diferente daquela em que foi desenhado conta outra população. Mudar este ficheiro para {target} e importar os gates?',
    switchAndImport: 'Mudar e importar',
    cancelled: 'Nada foi importado. Os gates foram desenhados em {space}, e este ficheiro mantém a compensação atual.',
    switchFailed: 'Nada foi importado: não foi possível aplicar {space} a este ficheiro.',
    space: {
      uncompensated: 'valores não compensados',
      acquisition: 'a compensação de aquisição do próprio ficheiro',
      matrix: 'a matriz de spillover {id} do ficheiro Gating-ML',
      other: 'uma matriz de compensação diferente da sua'
    },
    reason: {
      unknownChannel: 'este ficheiro não tem nenhum canal chamado {channel}',
      ambiguousMarker: 'nenhum canal se chama {channel}, e mais de um canal o tem como marcador ($PnS): {channels}',
      ambiguousChannel: 'este ficheiro tem mais do que um canal chamado {channel}, pelo que não é possível saber em qual o gate foi desenhado',
      transformed:
        'as suas coordenadas estão numa escala transformada, que ainda não pode ser convertida em valores de canal; importado tal como está, o gate ficaria no sítio errado',
      notAChannel: 'uma dimensão não refere um canal FCS (dimensões derivadas, como razões, não são suportadas)',
      dimensionCount: 'tem um número de dimensões que este tipo de gate não suporta aqui ({dimensions})',
      malformedGeometry: 'a sua forma está incompleta ou é inválida',
      boolean: 'os gates booleanos referem-se a outros gates por id, o que esta importação ainda não resolve',
      quadrant: 'um gate de quadrantes do Gating-ML (quatro quadrantes em torno de um divisor) não corresponde a um único gate aqui',
      unknownMatrix: 'a sua compensação refere-se a uma matriz de spillover, {matrix}, que o ficheiro Gating-ML não define',
      matrixNotApplicable:
        'foi desenhado com a matriz de spillover {matrix}, que não pode ser aplicada aqui: não é quadrada (como no unmixing espetral), ou está incompleta ou não pode ser invertida',
      matrixChannelMissing: 'foi desenhado com a matriz de spillover {matrix}, que usa o canal {channel}, e este ficheiro não tem esse canal',
      acquisitionUnusable: 'foi desenhado em valores compensados com a matriz de aquisição do próprio ficheiro, que não pode ser invertida',
      mixedCompensation: 'as suas dimensões declaram compensações diferentes, pelo que nenhuma compensação única o pode contar tal como foi desenhado',
      otherSpace: 'foi desenhado em {declared}, mas estes gates são contados em {chosen}; um ficheiro é contado numa compensação de cada vez',
      parentSkipped: 'o seu gate pai, {parent}, não foi importado',
      parentSkippedBecause: 'o seu gate pai, {parent}, não foi importado: {because}',
      nested: 'está dentro de <{within}> em vez de no nível superior do documento, onde os gates Gating-ML são lidos',
      parentMissing: 'o seu gate pai, {parent}, não está no ficheiro Gating-ML',
      parentCycle: 'os seus gates pais formam um ciclo'
    }
  },
  labels: {
    button: 'Importar etiquetas',
    buttonTitle: 'Transformar etiquetas por célula do FlowSOM, Phenograph ou do seu próprio script em populações',
    title: 'Importar populações a partir de etiquetas',
    intro:
      'Um ficheiro com uma etiqueta por célula, pela mesma ordem dos eventos deste ficheiro FCS — FlowSOM, Phenograph ou o seu próprio script. Cada etiqueta distinta torna-se uma população.',
    choose: 'Escolher ficheiro…',
    filter: 'Etiquetas',
    header: 'A primeira linha dá nome às colunas',
    rowsOne: '{rows} linha · separado por {delimiter}',
    rows: '{rows} linhas · separado por {delimiter}',
    mismatch:
      'Este ficheiro tem {rows} linhas, mas o ficheiro FCS tem {events} eventos. As etiquetas são associadas aos eventos pela posição, por isso estas não são etiquetas para este ficheiro.',
    oneOff: 'A diferença é de exatamente uma linha — experimente a opção de cabeçalho acima.',
    which: 'Que coluna contém as etiquetas?',
    distinct: '· {distinct} distintas nas primeiras {n}',
    repeatHint: 'Uma coluna de etiquetas repete-se — poucos valores distintos em muitas linhas. Um valor distinto por linha é um id de evento.',
    create: 'Criar populações',
    working: 'A processar…'
  },
  toolbar: {
    autoTitle: 'Gate automático por clustering',
    autoButton: 'Auto',
    autoHeading: 'Gate automático',
    algorithms: {
      label: 'Algoritmo de clustering',
      kmeans: 'k-means',
      kmeansTitle: 'Clustering k-means',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Clustering baseado em densidade (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Modelo de mistura gaussiana (GMM)'
    },
    clustersK: 'Clusters (k)',
    epsilon: 'Épsilon (raio de vizinhança)',
    minSamples: 'Mín. de amostras por cluster',
    noiseHint: 'Os pontos de ruído (fora de qualquer cluster) serão excluídos dos gates',
    warningLabel: 'Aviso:',
    noiseWarning: '{count} eventos ({percent}%) classificados como ruído e excluídos dos gates.',
    components: 'Componentes',
    gmmHint: 'Ajusta distribuições gaussianas com o algoritmo EM. Ideal para populações com distribuição normal.',
    run: 'Executar gate automático',
    computing: 'A calcular...',
    autoGateFailed: 'O gate automático falhou: {error}',
    elbow: 'Encontrar k ótimo (método do cotovelo)',
    bic: 'Encontrar k ótimo (BIC)',
    analyzing: 'A analisar...',
    suggested: 'sugerido: {k}',
    elbowFailed: 'Não foi possível sugerir um número de clusters: {error}',
    bicFailed: 'Não foi possível sugerir um número de componentes: {error}'
  },
  cluster: {
    button: 'Agrupar…',
    buttonTitle: 'Agrupar as células pelo perfil completo de marcadores e fazer de cada grupo uma população',
    title: 'Agrupar em populações',
    intro:
      'Agrupa as células pelo perfil completo de marcadores de uma só vez, em vez de por uma região de dois canais. Cada grupo torna-se uma população que pode contar, encaixar e combinar como qualquer outra.',
    parameters: 'Parâmetros ({selected} de {total})',
    markersOnly: 'Só marcadores',
    all: 'Todos',
    standardised: 'Os parâmetros são padronizados antes do clustering, para que um canal brilhante não domine só pela escala.',
    method: 'Método',
    kmeans: 'k-means',
    gmm: 'Mistura gaussiana',
    gmmNote:
      'Uma mistura gaussiana tolera clusters alongados, mas é muito mais lenta — cerca de 20 segundos em 100 000 eventos, quando o k-means demora menos de um segundo.',
    clusters: 'Clusters',
    seed: 'Semente',
    sameSeed: 'A mesma semente e as mesmas definições dão sempre as mesmas populações.',
    everyEvent:
      'Cada um dos {total} eventos é atribuído, pelo que as percentagens são do ficheiro inteiro. O método é ajustado numa amostra deles, por rapidez.',
    create: 'Criar populações',
    running: 'A agrupar…'
  },
  exportFailed: '{what} falhou.\n\n{detail}',
  unknownError: 'Erro desconhecido.'
};
