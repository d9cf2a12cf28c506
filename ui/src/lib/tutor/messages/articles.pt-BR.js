// Os artigos embutidos do Tutor (português do Brasil): título, resumo e um
// corpo em Markdown para cada um.
export default {
  whatIsFlowCytometry: {
    title: 'O que é citometria de fluxo?',
    summary: 'Como um citômetro de fluxo mede células individuais com dispersão de luz e fluorescência.',
    body: `## Como funciona
Um citômetro de fluxo conduz as células em um fino fluxo de líquido (focalização hidrodinâmica) diante de um ou mais lasers, uma célula por vez. Detectores registram a luz que cada célula dispersa e a fluorescência que emite; cada célula vira um **evento** com um valor por detector (um parâmetro).

## O que é medido
- **Dispersão frontal (FSC)**: luz dispersa em ângulos pequenos, aproximadamente proporcional ao tamanho da célula.
- **Dispersão lateral (SSC)**: luz dispersa a cerca de 90°, que reflete a complexidade interna e a granularidade.
- **Fluorescência**: luz de anticorpos marcados com fluorocromos ou de corantes, cada um lido por um filtro no seu próprio detector, por exemplo FITC perto de 530 nm.

Cada sinal é registrado como altura do pulso (H), área (A) e muitas vezes largura (W).

## Aplicações
- Imunofenotipagem de sangue, medula óssea e tecidos
- Contagem celular, viabilidade e apoptose
- Ciclo celular e conteúdo de DNA
- Citocinas intracelulares e sinalização
- Detecção de eventos raros, p. ex. doença residual mínima
- Separação celular (FACS) de populações escolhidas

Milhares de células são medidas por segundo, então até populações pequenas podem ser contadas com confiança estatística.`
  },
  scatterParameters: {
    title: 'Dispersão frontal e lateral',
    summary: 'O que FSC e SSC informam, onde ficam as células do sangue e FSC-A vs FSC-H vs FSC-W.',
    body: `## FSC e SSC
- **FSC** (dispersão frontal) cresce com o tamanho da célula e é lido no eixo do laser.
- **SSC** (dispersão lateral) cresce com a granularidade e a estrutura interna e é lido a cerca de 90°.

## Células do sangue em FSC vs SSC
| População | FSC | SSC |
|---|---|---|
| Linfócitos | baixo–médio | baixo |
| Monócitos | médio–alto | médio |
| Granulócitos (neutrófilos) | médio–alto | alto |
| Hemácias, plaquetas, debris | baixo | baixo |

Debris e células mortas ficam no canto inferior esquerdo, com FSC baixo; um gate de dispersão que os exclua costuma ser o primeiro gate depois de um gate de tempo.

## FSC-A vs FSC-H vs FSC-W
Cada pulso é medido de três formas:
- **Área (A)**: o sinal integrado, proporcional à luz total.
- **Altura (H)**: o pico do pulso.
- **Largura (W)**: quanto tempo a partícula leva para passar pelo laser.

Uma célula isolada dá A e H proporcionais. Duas células grudadas (um doublet) dão uma área mais ou menos dobrada sem altura dobrada, e uma largura maior. Plotar FSC-A contra FSC-H separa, portanto, singlets de doublets.

O SSC costuma ser exibido em escala log ou logicle para separar granulócitos e linfócitos.`
  },
  fluorescencePrinciples: {
    title: 'Fluorescência na citometria de fluxo',
    summary: 'Excitação, emissão, sobreposição espectral e os fluorocromos comuns.',
    body: `## Excitação e emissão
Um fluorocromo absorve luz de um comprimento de onda (excitação) e emite luz de comprimento de onda maior (emissão); a diferença é o deslocamento de Stokes. Cada laser excita os corantes que absorvem perto da sua linha, e filtros levam a emissão de cada corante ao seu próprio detector.

## Sobreposição espectral
Os espectros de emissão são largos, então um corante também aparece nos detectores vizinhos. Esse **spillover** é corrigido pela compensação.

## Fluorocromos comuns
| Fluorocromo | Laser (nm) | Pico de emissão (nm) | Brilho |
|---|---|---|---|
| BV421 | 405 | 421 | muito brilhante |
| FITC | 488 | 519 | moderado |
| PE | 488/561 | 578 | muito brilhante |
| PerCP-Cy5.5 | 488 | 695 | moderado |
| PE-Cy7 | 488/561 | 785 | brilhante |
| APC | 640 | 660 | brilhante |
| APC-Cy7 | 640 | 785 | moderado |

## Brilho
O brilho depende do corante, do instrumento e do anticorpo. Combine corantes brilhantes (PE, BV421, APC) com marcadores de expressão fraca e corantes mais fracos (FITC, PerCP) com marcadores de expressão forte. Corantes tandem (PE-Cy7, APC-Cy7) podem se degradar com a luz e a fixação; proteja-os e use controles de compensação recentes.`
  },
  gatingBasics: {
    title: 'O que é gating?',
    summary: 'Por que se desenham gates, os tipos de gate, um exemplo de hierarquia e boas práticas.',
    body: `## Por que fazer gate?
Um gate seleciona os eventos dentro de uma região de um gráfico, para que as estatísticas descrevam uma população e não a amostra inteira. Os gates são encadeados: cada gate é aplicado aos eventos do seu pai.

## Tipos de gate
- **Retângulo**: uma caixa em dois parâmetros.
- **Polígono**: uma forma livre que segue uma população irregular.
- **Elipse**: uma região arredondada para aglomerados compactos.
- **Quadrante**: quatro regiões em torno de um ponto, p. ex. CD4 vs CD8.
- **Intervalo**: um trecho de um parâmetro num histograma.

## Um exemplo de hierarquia
1. Todos os eventos → Tempo (fluxo estável)
2. FSC-A vs SSC-A → Células (sem debris)
3. FSC-A vs FSC-H → Singlets
4. Corante de viabilidade negativo → Células vivas
5. CD45+ → Leucócitos, depois CD3+ → Células T
6. CD4 vs CD8 → Subpopulações de células T

## Boas práticas
- Defina os limites com controles (FMO, não marcado), não só no olho.
- Aplique o mesmo modelo a todas as amostras de um experimento.
- Confira os gates em cada arquivo: dispersão e intensidade podem mudar entre amostras.
- Faça backgating para confirmar que uma população está onde se espera nos seus ancestrais.
- Relate a hierarquia junto com contagens e porcentagens.`
  },
  doubletDiscrimination: {
    title: 'Exclusão de doublets (gate de singlets)',
    summary: 'Como FSC-A vs FSC-H separa células isoladas de doublets.',
    body: `## FSC-A vs FSC-H
Quando duas células passam juntas pelo laser, formam um único evento. Sua **área** (FSC-A) é cerca do dobro da de uma célula isolada, mas sua **altura** (FSC-H) não, porque o pico do sinal não dobra. Células isoladas ficam numa diagonal onde área e altura são proporcionais; doublets ficam abaixo dela, com mais área para a sua altura.

## Definindo o gate de singlets
1. Plote FSC-A (x) contra FSC-H (y), no gate de células.
2. Desenhe um polígono ou retângulo justo em torno da faixa diagonal.
3. Deixe de fora os eventos que caem abaixo da faixa.
4. Se quiser, repita com SSC-A vs SSC-H, ou use FSC-H vs FSC-W, onde os doublets têm largura maior.

Tipicamente 85–95% das células são singlets numa amostra bem preparada.

## Por que funciona
A altura do pulso mede o pico de luz; a área, a luz total ao longo do tempo. Duas células em fila alongam o pulso (mais largura e área) sem elevar muito o seu pico.

## O custo de pular esta etapa
Doublets podem parecer células que expressam dois marcadores ao mesmo tempo: uma célula CD4+ grudada numa CD8+ aparece como duplo positiva. Eles também distorcem o conteúdo de DNA na análise de ciclo celular, onde um doublet em G1 imita uma célula em G2/M.`
  },
  viabilityGating: {
    title: 'Gate de viabilidade',
    summary: 'Excluir células mortas com corantes impermeáveis à membrana e reativos a aminas.',
    body: `## Por que excluir células mortas
Células mortas ligam anticorpos de forma inespecífica e têm alta autofluorescência, criando eventos falso-positivos. Removê-las melhora todas as porcentagens seguintes.

## Corantes
- **Corantes de DNA impermeáveis à membrana**, como iodeto de propídio (PI), 7-AAD ou DAPI, só entram em células com a membrana danificada. Precisam ficar no tampão durante a aquisição e não são compatíveis com fixação.
- **Corantes reativos a aminas (fixáveis)** marcam proteínas: células vivas coram fracamente na superfície, células mortas coram forte por inteiro. A marcação resiste à fixação e à permeabilização, então serve para marcação intracelular.

Escolha um corante num detector que o seu painel deixa livre e titule-o.

## Definindo o gate
1. Comece pelo gate de singlets.
2. Plote o corante de viabilidade contra um parâmetro de dispersão ou CD45.
3. Faça o gate da população negativa (ou fraca) para o corante como células vivas.
4. Use uma amostra morta por calor ou uma mistura de células vivas e mortas como controle se as populações não estiverem bem separadas.

## Resultados esperados
Sangue periférico fresco costuma ter mais de 95% de leucócitos viáveis. Células criopreservadas ou cultivadas e digestões de tecido mostram muitas vezes 70–90%; valores menores sugerem um problema de manuseio.`
  },
  gatingHierarchy: {
    title: 'Boas práticas de hierarquia de gating',
    summary: 'A ordem padrão dos gates, gate no pai, backgating e relato.',
    body: `## A ordem padrão
1. **Tempo**: manter os eventos de um trecho estável da aquisição.
2. **Dispersão**: FSC vs SSC para remover debris.
3. **Singlets**: FSC-A vs FSC-H para remover doublets.
4. **Viabilidade**: só células vivas.
5. **Linhagem**: leucócitos CD45+, depois CD3+, CD19+ ou outros marcadores de linhagem.
6. **Subpopulações**: p. ex. CD4 e CD8, depois marcadores de memória ou ativação.

## Gate no pai
Cada gate é desenhado nos eventos do seu pai, então sua porcentagem é a fração do pai. Desenhe cada gate no gráfico do seu próprio pai; um gate colocado em todos os eventos inclui debris e doublets.

## Backgating
Mostre os eventos de uma população final nos gráficos dos seus ancestrais. Eles devem ficar dentro dos gates anteriores e não numa borda; se estiverem cortados, amplie o gate anterior.

## Relato
- Dê nomes claros aos gates e mantenha os mesmos nomes entre amostras.
- Relate contagens, % do pai e % do total.
- Informe os controles que definiram cada limite (FMO, isotipo, biológico).
- Tenha eventos suficientes no gate final para a estatística que você relata; pelo menos algumas centenas para uma porcentagem estável.
- Exporte o modelo de gating junto com os dados.`
  },
  whatIsCompensation: {
    title: 'O que é compensação?',
    summary: 'Spillover, as matrizes de spillover e de compensação, e as regras que importam.',
    body: `## Spillover
Um fluorocromo emite em mais detectores do que o seu. O FITC, por exemplo, também é visto no detector do PE. Sem correção, uma célula FITC brilhante parece PE positiva.

## Medindo o spillover
Controles de marcação única, um por fluorocromo (células ou beads de captura), são adquiridos com as mesmas voltagens das amostras. Para cada controle, o sinal em cada outro detector é dividido pelo sinal no seu detector principal, o que dá a fração de spillover.

## As matrizes
- A **matriz de spillover** guarda essas frações: linha = fluorocromo, coluna = detector, 1 na diagonal.
- A **matriz de compensação** é a sua inversa. Multiplicar os valores dos detectores de cada evento por ela dá os valores compensados, uma estimativa do sinal próprio de cada corante.

A compensação é uma correção linear, então pode produzir valores negativos em torno de zero para populações negativas: isso é esperado, e é por isso que se usam escalas logicle ou arcsinh.

## Regras críticas
1. Cada controle deve ser pelo menos tão brilhante quanto a amostra que ele compensa.
2. Use o mesmo lote de fluorocromo para corantes tandem: lotes de PE-Cy7 diferem.
3. As populações positiva e negativa de um controle devem ter a mesma autofluorescência.
4. Adquira os controles com as mesmas voltagens e configurações das amostras.
5. Recalcule quando as voltagens mudarem.`
  },
  compensationArtifacts: {
    title: 'Artefatos de compensação',
    summary: 'Reconhecer sub e sobrecompensação, dispersão e armadilhas comuns.',
    body: `## Subcompensação
Subtrai-se spillover de menos. Células positivas simples se inclinam na diagonal em direção ao canal vizinho, e uma população que deveria ser negativa aparece fracamente positiva. Exemplo: células FITC brilhantes parecem PE positivas.

## Sobrecompensação
Subtrai-se demais. Células positivas são empurradas para baixo da população negativa, formando uma inclinação para baixo ou um aglomerado "caído" com muitos valores abaixo de zero.

## Como verificar
- Plote cada par de detectores para os controles de marcação única: a mediana da população positiva no detector secundário deve ser igual à da população negativa.
- Compare medianas, não a borda visual da nuvem: o espalhamento alarga a nuvem mesmo quando a compensação está correta.
- Use controles FMO no painel completo.

## Espalhamento
A compensação corrige a mediana, mas não remove o ruído de fótons do sinal subtraído. Células brilhantes num corante mostram, portanto, **espalhamento do spillover** no detector que o recebe: uma população negativa mais larga, que esconde marcadores fracos. É uma propriedade do painel, não um erro da matriz.

## Armadilhas
- Controles mais fracos que as amostras
- Corantes tandem degradados ou de outro lote
- Beads e células com espectros diferentes para um corante
- Uma matriz aplicada a um arquivo com outras voltagens ou canais`
  },
  transformsOverview: {
    title: 'Transformações: linear, log, logicle',
    summary: 'Como a escala de exibição muda o que você vê, e quando usar cada uma.',
    body: `Uma transformação muda só a forma como os valores são exibidos num eixo; os valores medidos continuam os mesmos.

## Linear
Distâncias iguais significam diferenças iguais. Adequada para dispersão (FSC, SSC) e para conteúdo de DNA, onde o pico G2/M fica no dobro do pico G1.

## Log
Distâncias iguais significam razões iguais, então populações que abrangem várias décadas aparecem lado a lado. A escala log não mostra zero nem valores negativos, que a compensação cria, e espreme os valores baixos contra o eixo.

## Logicle (biexponencial)
Linear perto de zero e logarítmica para valores grandes. Valores compensados negativos são exibidos em torno de zero em vez de se acumularem no eixo, então populações negativas ficam compactas e simétricas. É a escolha habitual para fluorescência compensada.

## Arcsinh
O seno hiperbólico inverso, asinh(x / cofator): linear perto de zero, logarítmico mais longe, como a logicle, mas com um só parâmetro. Muito usado em citometria de massa (cofator 5) e em fluorescência (cofatores de cerca de 150).

## Quando usar cada uma
| Dados | Escala |
|---|---|
| FSC, SSC | linear |
| Conteúdo de DNA | linear |
| Marcadores brilhantes não compensados | log |
| Fluorescência compensada | logicle ou arcsinh |
| Citometria de massa | arcsinh |`
  },
  commonMarkers: {
    title: 'Marcadores de superfície comuns',
    summary: 'Marcadores de células T, B, NK e mieloides e os universais.',
    body: `## Células T
| Marcador | Presente em |
|---|---|
| CD3 | todas as células T (complexo TCR) |
| CD4 | células T auxiliares (também monócitos, fraco) |
| CD8 | células T citotóxicas (também algumas células NK) |
| CD45RA / CCR7 | subpopulações naive vs memória |
| CD25 / CD127 | células T reguladoras são CD25 alto, CD127 baixo |

## Células B
| Marcador | Presente em |
|---|---|
| CD19 | células B desde os estágios iniciais |
| CD20 | células B maduras |
| CD27 | células B de memória |
| IgD | células B naive |

## Células NK
| Marcador | Presente em |
|---|---|
| CD56 | células NK (subpopulações bright e dim) |
| CD16 | células NK citotóxicas CD56 dim, também neutrófilos e alguns monócitos |
| CD3 | ausente: células NK são CD3− CD56+ |

## Células mieloides
| Marcador | Presente em |
|---|---|
| CD14 | monócitos clássicos |
| CD11b | monócitos, granulócitos |
| CD66b | granulócitos |
| HLA-DR | monócitos, células B, células dendríticas |
| CD11c / CD123 | células dendríticas mieloides / plasmocitoides |

## Universais
| Marcador | Uso |
|---|---|
| CD45 | todos os leucócitos; fraco nos blastos |
| Corante de viabilidade | exclusão de células mortas |`
  },
  tCellPanel: {
    title: 'Painel de imunofenotipagem de células T',
    summary: 'Painéis de células T de quatro e oito cores, gating e valores esperados em sangue adulto.',
    body: `## Um painel de 4 cores
| Marcador | Fluorocromo |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## Um painel de 8 cores
| Marcador | Fluorocromo |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Viabilidade | corante fixável (p. ex. BV510) |

## Estratégia de gating
1. Tempo, dispersão, singlets, células vivas
2. Linfócitos CD45+ (CD45 brilhante, SSC baixo)
3. Células T CD3+
4. CD4 vs CD8
5. CD45RA vs CCR7: naive (CD45RA+ CCR7+), memória central (CD45RA− CCR7+), memória efetora (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → células T reguladoras CD25 alto CD127 baixo

## Resultados esperados em sangue de adultos saudáveis
- Células T: cerca de 60–80% dos linfócitos
- CD4+: cerca de 30–60% dos linfócitos
- CD8+: cerca de 15–40% dos linfócitos
- Razão CD4/CD8: cerca de 1–3,5
- Células T reguladoras: cerca de 3–10% das células T CD4+

As faixas variam com a idade e entre laboratórios; compare com os seus próprios valores de referência.`
  },
  panelDesign: {
    title: 'Dicas para desenhar painéis de anticorpos',
    summary: 'Combinar brilho e expressão, evitar sobreposição, controles e titulação.',
    body: `## Brilho contra expressão
Combine os fluorocromos mais brilhantes (PE, BV421, APC) com marcadores fracos ou que precisam ser separados do negativo, como CD25 ou receptores de quimiocinas. Marcadores fortes como CD3, CD4 ou CD45 vão bem com corantes mais fracos (FITC, PerCP).

## Sobreposição de marcadores coexpressos
Marcadores presentes nas mesmas células devem ficar em fluorocromos com pouco spillover entre si. Onde a sobreposição for inevitável, coloque nos detectores sobrepostos marcadores de tipos celulares diferentes (p. ex. CD4 e CD8) ou de subpopulações mutuamente exclusivas.

## Espalhamento
Sinais brilhantes se espalham nos detectores para onde fazem spillover, reduzindo a resolução ali. Evite colocar um marcador fraco num detector que recebe muito spillover de um brilhante; uma matriz de espalhamento do spillover mostra onde isso acontece.

## Controles
- **Controles de marcação única** para cada fluorocromo, para a compensação.
- **Controles FMO** (fluorescence minus one) para definir gates de marcadores fracos ou contínuos.
- **Controles de isotipo** só para verificar ligação a Fc, não para definir gates.
- **Células não marcadas** para a autofluorescência.
- Um corante de viabilidade em todo painel.

## Titulação
Titule cada anticorpo nas células que você vai marcar. A melhor concentração dá a maior separação (stain index) entre positivo e negativo, geralmente abaixo da quantidade sugerida pelo fabricante.`
  },
  instrumentQc: {
    title: 'CQ e calibração do instrumento',
    summary: 'Beads, alinhamento do laser, fluídica, acompanhamento da sensibilidade e sinais de alerta.',
    body: `## Beads de calibração
Adquira beads de CQ diariamente antes das amostras. Beads com corante interno em várias intensidades verificam se cada detector vê o sinal esperado; o software de CQ do instrumento registra as voltagens necessárias para atingir os valores-alvo. Beads rainbow com vários picos testam a linearidade e a resolução ao longo da faixa.

## Alinhamento do laser
Um laser bem alinhado dá picos de beads estreitos, com CV baixo. Um CV subindo (por exemplo acima de cerca de 3% em beads brilhantes) ou uma queda de intensidade sugere desalinhamento ou um laser falhando.

## Fluídica
- Verifique o nível de líquido de revestimento (sheath) e os filtros; evite bolhas.
- Limpe com água sanitária e água depois de amostras pegajosas.
- Olhe o gráfico de tempo: degraus, lacunas ou derivas no sinal indicam entupimentos ou fluxo instável.
- Mantenha a taxa de eventos estável e dentro da faixa recomendada para o instrumento.

## Acompanhamento da sensibilidade
Registre as voltagens dos detectores e as intensidades das beads ao longo do tempo (gráficos de Levey-Jennings). Derivas revelam lasers ou detectores envelhecendo antes que afetem os dados. Mantenha as voltagens fixas ao longo de um estudo, ou padronize-as pelos alvos das beads.

## Quando se preocupar
- CVs das beads subindo ou picos alargando
- Voltagens-alvo subindo semana após semana
- Eventos incomuns no gráfico de tempo
- Mudanças nas amostras controle de um dia para outro`
  },
  mfiInterpretation: {
    title: 'MFI: intensidade de fluorescência média vs mediana',
    summary: 'Média, mediana e média geométrica, qual usar, e o stain index.',
    body: `## Média
A média aritmética dos valores. Sensível a outliers e assimetria: alguns eventos muito brilhantes a elevam.

## Mediana
O valor do meio: metade dos eventos é mais brilhante, metade mais fraca. Robusta a outliers e a valores compensados negativos, por isso é a estatística habitual para fluorescência.

## Média geométrica
A exponencial da média dos logaritmos. Serve para dados log-normais, mas não lida com zero nem com valores negativos, que a compensação produz; os resultados passam a depender de como eles são tratados.

## Qual usar
- **Mediana** para a maioria dos relatos de fluorescência.
- **Média** para dados lineares, como conteúdo de DNA, ou quando a média faz sentido.
- Evite a média geométrica para dados compensados perto de zero.

## Cuidados
- Os valores de MFI dependem de voltagens, filtros e instrumentos; compare-os só dentro de uma mesma configuração, ou converta-os em unidades MESF ou ABC com beads de calibração.
- Relate a MFI da população com gate, nunca a do arquivo inteiro.
- As transformações mudam a exibição, não a MFI dos valores brutos.

## Stain index
Stain index = (mediana do positivo − mediana do negativo) / (2 × DP do negativo). Mede o quanto um marcador se separa do fundo, combinando brilho e espalhamento, e é útil para titulação e desenho de painéis.`
  },
  percentPositive: {
    title: 'Porcentagem de positivos e definição de gates',
    summary: 'Definir gates positivos com controles FMO, de isotipo e biológicos, e como relatar.',
    body: `## O que significa porcentagem de positivos
A fração de uma população pai cujo sinal fica acima de um limite. O número é tão bom quanto o limite, então o limite precisa de um controle.

## Controles para o limite
- **FMO (fluorescence minus one)**: todas as marcações exceto a que está em questão. Mostra o espalhamento dos outros corantes naquele detector e é o melhor controle para marcadores fracos ou contínuos.
- **Controles de isotipo**: um anticorpo da mesma classe sem o alvo. Mostram a ligação a Fc, mas diferem do anticorpo real em brilho; não os use para definir gates.
- **Controles biológicos**: células sabidamente negativas (ou amostras não estimuladas, para marcadores de ativação) no mesmo tubo, p. ex. células B para CD3.

Posicione o gate de modo que 0,5–1% ou menos dos eventos do controle caiam dentro dele.

## Armadilhas
- Um limite desenhado no olho numa população espalhada
- Gates diferentes para amostras de um mesmo experimento
- Eventos de menos: 10 eventos positivos em 100.000 é uma estimativa grosseira
- Ignorar o espalhamento do spillover, que eleva o fundo aparente

## Relato
Relate a porcentagem com o seu gate pai e a contagem de eventos, cite o controle que definiu o limite e mantenha o mesmo gate para todas as amostras comparadas.`
  }
};
