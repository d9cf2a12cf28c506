// Textos da árvore de gates, da lista de gates e dos arquivos de gates (português do Brasil).
export default {
  binding: {
    absent: 'ausente',
    inferredMismatch:
      'Não contado neste arquivo: o gate foi salvo antes de os nomes dos canais serem registrados e é considerado em {channel}, mas a coluna {n} deste arquivo é {actual}. Mova ou redesenhe o gate neste arquivo para confirmar seus canais.',
    markerElsewhere:
      'Não contado neste arquivo: o gate foi desenhado em {channel}. Aqui {named} traz outro marcador e {marker} está em {elsewhere}, então é ambíguo a qual canal o gate se refere.',
    nameTwice: 'Não contado neste arquivo: o gate foi desenhado em {channel}, e este arquivo tem mais de um canal chamado {name}.',
    markerAmbiguous:
      'Não contado neste arquivo: o gate foi desenhado em {channel}. Este arquivo não tem canal {name}, e {marker} está em mais de um ({channels}), então é ambíguo a qual deles o gate se refere.',
    noChannel: 'Não contado neste arquivo: o gate foi desenhado em {channel}, e este arquivo não tem canal com esse nome ou marcador.'
  },
  check: {
    notObject: 'o gate não é um objeto',
    unknownType: 'tipo de gate desconhecido {type}',
    missingField: 'campo ausente {field}',
    badIndex: '{field} não é um número inteiro dentro do intervalo',
    badNumber: '{field} não é um número',
    badVertices: 'seus vértices não são pares de números',
    badOperation: 'operação desconhecida {operation}',
    badGateIds: 'seus gate_ids não são uma lista de ids de gates',
    badBinding: 'seu {field} não é um registro de canal',
    item: '“{name}” ({problem})',
    refused: 'Nada foi importado: estes gates têm formato inválido: {gates}.'
  },
  errors: {
    templateNotJson: 'O arquivo não é um modelo de gates (não é um JSON válido).',
    templateNotList: 'O arquivo não é um modelo de gates (era esperada uma lista de gates).',
    templateGateMalformed: 'O gate {n} do modelo está incompleto ou malformado.',
    booleanMissing:
      'Um gate booleano se refere a um gate que não existe mais ({id}), então não pode ser avaliado. Recrie o gate booleano a partir de gates existentes.',
    booleanLoop: 'Um gate booleano é construído sobre si mesmo, então não pode ser avaliado. Recrie o gate booleano a partir de outros gates.',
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
    clusteringMethod: 'Feito por clusterização ({method})',
    clustering: 'Feito por clusterização',
    copy: 'Cópia de {name}',
    unknown: 'Origem não registrada (salvo por uma versão anterior)'
  },
  list: {
    collapse: 'Recolher',
    expand: 'Expandir',
    changeColor: 'Clique para mudar a cor',
    renameTitle: '{name} — clique duas vezes para renomear',
    ofParent: '{percent} do pai',
    notCounted: 'não contado',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: não contado',
    booleanType: 'booleano: {operation}',
    types: { rectangle: 'retângulo', polygon: 'polígono', ellipse: 'elipse', range: 'intervalo', quadrant: 'quadrante', label: 'rótulo' },
    showStats: 'Mostrar estatísticas por arquivo',
    hideStats: 'Ocultar estatísticas por arquivo',
    percentOfParent: 'Porcentagem da população pai',
    percentOfAll: 'Porcentagem de todos os eventos do arquivo',
    noResult: '--',
    hide: 'Ocultar gate nos gráficos',
    show: 'Mostrar gate nos gráficos',
    rename: 'Renomear gate',
    drillDown: 'Detalhar o gate',
    duplicate: 'Duplicar gate',
    remove: 'Remover gate',
    dropRoot: 'Solte aqui para mover para o nível raiz',
    empty: 'Nenhum gate definido. Use as ferramentas de gate para desenhar gates no gráfico.',
    emptyProposals: 'Ainda não há gates — os passos acima são propostas até você aceitá-los.',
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
    exportGatingMlTitle: 'Gravar a árvore de gates como ISAC Gating-ML 2.0, legível por FlowKit, Cytobank e FCS Express',
    importGatingMl: 'Importar Gating-ML',
    importGatingMlTitle: 'Ler gates de um arquivo ISAC Gating-ML 2.0, associando os canais pelo nome',
    clearAll: 'Limpar todos os gates',
    dismiss: 'dispensar',
    templateFilter: 'Modelo de gates',
    templateExport: 'Exportação de modelo de gates',
    templateImport: 'Importação de modelo de gates',
    badgeData: 'pelos dados',
    badgeEdited: 'editado por você',
    badgeModel: 'PX-9',
    wholeFile: 'o arquivo inteiro',
    tipData:
      'Recortado pelo Quarivent a partir dos dados deste arquivo ({method}, confiança {confidence}), medido em {parent}. Provisório — revise-o no gráfico ou contra um controle.',
    tipDataEdited:
      'Editado por você. Originalmente definido pelos dados: recortado pelo Quarivent ({method}, confiança {confidence}) em {parent}; esse recorte já não descreve este gate.',
    tipModel: 'Proposto pelo PX-9 para {population}, não editado desde então.',
    tipModelEdited: 'Editado por você. Originalmente proposto pelo PX-9 para {population}.',
    undo: 'Desfazer alteração do gate',
    redo: 'Refazer alteração do gate'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Não exportado: a matriz de compensação deste arquivo cita canais que o arquivo não tem, então seus valores compensados, e o espaço em que estão seus gates, são indefinidos. Corrija a matriz ou desligue a compensação e exporte de novo.',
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
    switched: 'Este arquivo agora é contado em {space}, a compensação em que os gates foram desenhados.',
    markerBindings: 'Associados pelo marcador ($PnS), pois nenhum nome de canal ($PnN) correspondeu: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Compensação do Gating-ML',
    switchQuestion:
      'Estes gates foram desenhados em {target}. Este arquivo é contado atualmente em {current}. Um gate contado em uma compensação diferente daquela em que foi desenhado conta outra população. Mudar este arquivo para {target} e importar os gates?',
    switchAndImport: 'Mudar e importar',
    cancelled: 'Nada foi importado. Os gates foram desenhados em {space}, e este arquivo continua na compensação atual.',
    switchFailed: 'Nada foi importado: não foi possível aplicar {space} a este arquivo.',
    space: {
      uncompensated: 'valores não compensados',
      acquisition: 'a compensação de aquisição do próprio arquivo',
      matrix: 'a matriz de spillover {id} do arquivo Gating-ML',
      other: 'uma matriz de compensação diferente da sua'
    },
    reason: {
      unknownChannel: 'este arquivo não tem canal chamado {channel}',
      ambiguousMarker: 'nenhum canal se chama {channel}, e mais de um canal o tem como marcador ($PnS): {channels}',
      ambiguousChannel: 'este arquivo tem mais de um canal chamado {channel}, então não é possível saber em qual o gate foi desenhado',
      transformed:
        'suas coordenadas estão em uma escala transformada, que ainda não pode ser convertida em valores de canal; importado como está, o gate ficaria no lugar errado',
      notAChannel: 'uma dimensão não cita um canal FCS (dimensões derivadas, como razões, não são suportadas)',
      dimensionCount: 'tem um número de dimensões que este tipo de gate não suporta aqui ({dimensions})',
      malformedGeometry: 'seu formato está incompleto ou inválido',
      boolean: 'gates booleanos se referem a outros gates por id, o que esta importação ainda não resolve',
      quadrant: 'um gate de quadrantes do Gating-ML (quatro quadrantes em torno de um divisor) não corresponde a um único gate aqui',
      unknownMatrix: 'sua compensação se refere a uma matriz de spillover, {matrix}, que o arquivo Gating-ML não define',
      matrixNotApplicable:
        'foi desenhado com a matriz de spillover {matrix}, que não pode ser aplicada aqui: não é quadrada (como no unmixing espectral), ou está incompleta ou não pode ser invertida',
      matrixChannelMissing: 'foi desenhado com a matriz de spillover {matrix}, que usa o canal {channel}, e este arquivo não tem esse canal',
      acquisitionUnusable: 'foi desenhado em valores compensados com a matriz de aquisição do próprio arquivo, que não pode ser invertida',
      mixedCompensation: 'suas dimensões declaram compensações diferentes, então nenhuma compensação única pode contá-lo como foi desenhado',
      otherSpace: 'foi desenhado em {declared}, mas estes gates são contados em {chosen}; um arquivo é contado em uma compensação por vez',
      parentSkipped: 'seu gate pai, {parent}, não foi importado',
      parentSkippedBecause: 'seu gate pai, {parent}, não foi importado: {because}',
      nested: 'está dentro de <{within}> em vez de no nível superior do documento, onde os gates Gating-ML são lidos',
      parentMissing: 'seu gate pai, {parent}, não está no arquivo Gating-ML',
      parentCycle: 'seus gates pais formam um ciclo'
    }
  },
  labels: {
    button: 'Importar rótulos',
    buttonTitle: 'Transformar rótulos por célula do FlowSOM, Phenograph ou do seu próprio script em populações',
    title: 'Importar populações a partir de rótulos',
    intro:
      'Um arquivo com um rótulo por célula, na mesma ordem dos eventos deste arquivo FCS — FlowSOM, Phenograph ou seu próprio script. Cada rótulo distinto vira uma população.',
    choose: 'Escolher arquivo…',
    filter: 'Rótulos',
    header: 'A primeira linha nomeia as colunas',
    rowsOne: '{rows} linha · separado por {delimiter}',
    rows: '{rows} linhas · separado por {delimiter}',
    mismatch:
      'Este arquivo tem {rows} linhas, mas o arquivo FCS tem {events} eventos. Os rótulos são associados aos eventos pela posição, então estes não são rótulos para este arquivo.',
    oneOff: 'A diferença é de exatamente uma linha — experimente a opção de cabeçalho acima.',
    which: 'Qual coluna contém os rótulos?',
    distinct: '· {distinct} distintos nas primeiras {n}',
    repeatHint: 'Uma coluna de rótulos se repete — poucos valores distintos em muitas linhas. Um valor distinto por linha é um id de evento.',
    create: 'Criar populações',
    working: 'Processando…'
  },
  toolbar: {
    autoTitle: 'Gate automático por clusterização',
    autoButton: 'Auto',
    autoHeading: 'Gate automático',
    algorithms: {
      label: 'Algoritmo de clusterização',
      kmeans: 'k-means',
      kmeansTitle: 'Clusterização k-means',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Clusterização baseada em densidade (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Modelo de mistura gaussiana (GMM)'
    },
    clustersK: 'Clusters (k)',
    epsilon: 'Épsilon (raio de vizinhança)',
    minSamples: 'Mín. de amostras por cluster',
    noiseHint: 'Pontos de ruído (fora de qualquer cluster) serão excluídos dos gates',
    warningLabel: 'Aviso:',
    noiseWarning: '{count} eventos ({percent}%) classificados como ruído e excluídos dos gates.',
    components: 'Componentes',
    gmmHint: 'Ajusta distribuições gaussianas com o algoritmo EM. Melhor para populações com distribuição normal.',
    run: 'Executar gate automático',
    computing: 'Calculando...',
    autoGateFailed: 'O gate automático falhou: {error}',
    elbow: 'Encontrar k ideal (método do cotovelo)',
    bic: 'Encontrar k ideal (BIC)',
    analyzing: 'Analisando...',
    suggested: 'sugerido: {k}',
    elbowFailed: 'Não foi possível sugerir um número de clusters: {error}',
    bicFailed: 'Não foi possível sugerir um número de componentes: {error}'
  },
  cluster: {
    button: 'Clusterizar…',
    buttonTitle: 'Agrupar células pelo perfil completo de marcadores e fazer de cada grupo uma população',
    title: 'Clusterizar em populações',
    intro:
      'Agrupa as células pelo perfil completo de marcadores de uma vez, em vez de por uma região de dois canais. Cada grupo vira uma população que você pode contar, aninhar e combinar como qualquer outra.',
    parameters: 'Parâmetros ({selected} de {total})',
    markersOnly: 'Só marcadores',
    all: 'Todos',
    standardised: 'Os parâmetros são padronizados antes da clusterização, para que um canal brilhante não domine só pela escala.',
    method: 'Método',
    kmeans: 'k-means',
    gmm: 'Mistura gaussiana',
    gmmNote:
      'Uma mistura gaussiana tolera clusters alongados, mas é bem mais lenta — cerca de 20 segundos em 100.000 eventos, onde o k-means leva menos de um segundo.',
    clusters: 'Clusters',
    seed: 'Semente',
    sameSeed: 'A mesma semente e as mesmas configurações sempre dão as mesmas populações.',
    everyEvent:
      'Cada um dos {total} eventos é atribuído, então as porcentagens são do arquivo inteiro. O método é ajustado em uma amostra deles, por velocidade.',
    create: 'Criar populações',
    running: 'Clusterizando…'
  },
  exportFailed: '{what} falhou.\n\n{detail}',
  unknownError: 'Erro desconhecido.'
};
