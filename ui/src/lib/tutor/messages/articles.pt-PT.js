// Os artigos incluídos no Tutor (português europeu): título, resumo e um
// corpo em Markdown para cada um.
export default {
  whatIsFlowCytometry: {
    title: 'O que é a citometria de fluxo?',
    summary: 'Como um citómetro de fluxo mede células individuais com dispersão de luz e fluorescência.',
    body: `## Como funciona
Um citómetro de fluxo transporta as células num fino fluxo de líquido (focagem hidrodinâmica) diante de um ou mais lasers, uma célula de cada vez. Os detetores registam a luz que cada célula dispersa e a fluorescência que emite; cada célula torna-se um **evento** com um valor por detetor (um parâmetro).

## O que é medido
- **Dispersão frontal (FSC)**: luz dispersa em ângulos pequenos, aproximadamente proporcional ao tamanho da célula.
- **Dispersão lateral (SSC)**: luz dispersa a cerca de 90°, que reflete a complexidade interna e a granularidade.
- **Fluorescência**: luz de anticorpos marcados com fluorocromos ou de corantes, cada um lido através de um filtro no seu próprio detetor, por exemplo FITC perto de 530 nm.

Cada sinal é registado como altura do impulso (H), área (A) e muitas vezes largura (W).

## Aplicações
- Imunofenotipagem de sangue, medula óssea e tecidos
- Contagem celular, viabilidade e apoptose
- Ciclo celular e conteúdo de ADN
- Citocinas intracelulares e sinalização
- Deteção de eventos raros, p. ex. doença residual mínima
- Separação celular (FACS) de populações escolhidas

São medidas milhares de células por segundo, pelo que mesmo populações pequenas podem ser contadas com confiança estatística.`
  },
  scatterParameters: {
    title: 'Dispersão frontal e lateral',
    summary: 'O que o FSC e o SSC indicam, onde ficam as células do sangue e FSC-A vs FSC-H vs FSC-W.',
    body: `## FSC e SSC
- **FSC** (dispersão frontal) aumenta com o tamanho da célula e é lido no eixo do laser.
- **SSC** (dispersão lateral) aumenta com a granularidade e a estrutura interna e é lido a cerca de 90°.

## Células do sangue em FSC vs SSC
| População | FSC | SSC |
|---|---|---|
| Linfócitos | baixo–médio | baixo |
| Monócitos | médio–alto | médio |
| Granulócitos (neutrófilos) | médio–alto | alto |
| Eritrócitos, plaquetas, detritos | baixo | baixo |

Os detritos e as células mortas ficam no canto inferior esquerdo, com FSC baixo; um gate de dispersão que os exclua é normalmente o primeiro gate depois de um gate de tempo.

## FSC-A vs FSC-H vs FSC-W
Cada impulso é medido de três formas:
- **Área (A)**: o sinal integrado, proporcional à luz total.
- **Altura (H)**: o pico do impulso.
- **Largura (W)**: o tempo que a partícula demora a passar pelo laser.

Uma célula isolada dá A e H proporcionais. Duas células agarradas (um doublet) dão uma área aproximadamente dupla sem altura dupla, e uma largura maior. Representar FSC-A contra FSC-H separa, portanto, singlets de doublets.

O SSC é muitas vezes apresentado em escala log ou logicle para separar granulócitos e linfócitos.`
  },
  fluorescencePrinciples: {
    title: 'Fluorescência na citometria de fluxo',
    summary: 'Excitação, emissão, sobreposição espetral e os fluorocromos comuns.',
    body: `## Excitação e emissão
Um fluorocromo absorve luz de um comprimento de onda (excitação) e emite luz de comprimento de onda maior (emissão); a diferença é o desvio de Stokes. Cada laser excita os corantes que absorvem perto da sua linha, e os filtros encaminham a emissão de cada corante para o seu próprio detetor.

## Sobreposição espetral
Os espetros de emissão são largos, pelo que um corante também aparece nos detetores vizinhos. Este **spillover** é corrigido pela compensação.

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
O brilho depende do corante, do instrumento e do anticorpo. Combine corantes brilhantes (PE, BV421, APC) com marcadores de expressão fraca e corantes menos brilhantes (FITC, PerCP) com marcadores de expressão forte. Os corantes tandem (PE-Cy7, APC-Cy7) podem degradar-se com a luz e a fixação; proteja-os e use controlos de compensação recentes.`
  },
  gatingBasics: {
    title: 'O que é o gating?',
    summary: 'Porque se desenham gates, os tipos de gate, um exemplo de hierarquia e boas práticas.',
    body: `## Porquê fazer gate?
Um gate seleciona os eventos dentro de uma região de um gráfico, para que as estatísticas descrevam uma população e não a amostra inteira. Os gates são encadeados: cada gate é aplicado aos eventos do seu pai.

## Tipos de gate
- **Retângulo**: uma caixa em dois parâmetros.
- **Polígono**: uma forma livre que segue uma população irregular.
- **Elipse**: uma região arredondada para aglomerados compactos.
- **Quadrante**: quatro regiões em torno de um ponto, p. ex. CD4 vs CD8.
- **Intervalo**: um intervalo de um parâmetro num histograma.

## Um exemplo de hierarquia
1. Todos os eventos → Tempo (fluxo estável)
2. FSC-A vs SSC-A → Células (sem detritos)
3. FSC-A vs FSC-H → Singlets
4. Corante de viabilidade negativo → Células vivas
5. CD45+ → Leucócitos, depois CD3+ → Células T
6. CD4 vs CD8 → Subpopulações de células T

## Boas práticas
- Defina os limites com controlos (FMO, não marcado), não apenas a olho.
- Aplique o mesmo modelo a todas as amostras de uma experiência.
- Verifique os gates em cada ficheiro: a dispersão e a intensidade podem variar entre amostras.
- Faça backgating para confirmar que uma população está onde se espera nos seus ascendentes.
- Reporte a hierarquia juntamente com contagens e percentagens.`
  },
  doubletDiscrimination: {
    title: 'Exclusão de doublets (gate de singlets)',
    summary: 'Como FSC-A vs FSC-H separa células isoladas de doublets.',
    body: `## FSC-A vs FSC-H
Quando duas células passam juntas pelo laser, formam um único evento. A sua **área** (FSC-A) é cerca do dobro da de uma célula isolada, mas a sua **altura** (FSC-H) não, porque o pico do sinal não duplica. As células isoladas ficam numa diagonal onde área e altura são proporcionais; os doublets ficam abaixo dela, com mais área para a sua altura.

## Definir o gate de singlets
1. Represente FSC-A (x) contra FSC-H (y), no gate de células.
2. Desenhe um polígono ou retângulo justo em torno da banda diagonal.
3. Deixe de fora os eventos que caem abaixo da banda.
4. Opcionalmente, repita com SSC-A vs SSC-H, ou use FSC-H vs FSC-W, onde os doublets têm largura maior.

Tipicamente, 85–95% das células são singlets numa amostra bem preparada.

## Porque funciona
A altura do impulso mede o pico de luz; a área, a luz total ao longo do tempo. Duas células em fila alongam o impulso (mais largura e área) sem aumentar muito o seu pico.

## O custo de saltar este passo
Os doublets podem parecer células que expressam dois marcadores ao mesmo tempo: uma célula CD4+ agarrada a uma CD8+ aparece como duplamente positiva. Também distorcem o conteúdo de ADN na análise do ciclo celular, em que um doublet em G1 imita uma célula em G2/M.`
  },
  viabilityGating: {
    title: 'Gate de viabilidade',
    summary: 'Excluir células mortas com corantes impermeáveis à membrana e reativos com aminas.',
    body: `## Porquê excluir células mortas
As células mortas ligam anticorpos de forma inespecífica e têm autofluorescência elevada, criando eventos falsos positivos. Removê-las melhora todas as percentagens a jusante.

## Corantes
- **Corantes de ADN impermeáveis à membrana**, como o iodeto de propídio (PI), o 7-AAD ou o DAPI, só entram em células com a membrana danificada. Têm de ficar no tampão durante a aquisição e não são compatíveis com fixação.
- **Corantes reativos com aminas (fixáveis)** marcam proteínas: as células vivas coram fracamente à superfície, as células mortas coram intensamente por inteiro. A marcação resiste à fixação e à permeabilização, pelo que serve para marcação intracelular.

Escolha um corante num detetor que o seu painel deixe livre e titule-o.

## Definir o gate
1. Comece pelo gate de singlets.
2. Represente o corante de viabilidade contra um parâmetro de dispersão ou CD45.
3. Faça o gate da população negativa (ou fraca) para o corante como células vivas.
4. Use uma amostra morta pelo calor ou uma mistura de células vivas e mortas como controlo se as populações não estiverem bem separadas.

## Resultados esperados
O sangue periférico fresco tem normalmente mais de 95% de leucócitos viáveis. As células criopreservadas ou em cultura e as digestões de tecido mostram muitas vezes 70–90%; valores inferiores sugerem um problema de manuseamento.`
  },
  gatingHierarchy: {
    title: 'Boas práticas de hierarquia de gating',
    summary: 'A ordem habitual dos gates, gate no pai, backgating e relatório.',
    body: `## A ordem habitual
1. **Tempo**: manter os eventos de um período estável da aquisição.
2. **Dispersão**: FSC vs SSC para remover detritos.
3. **Singlets**: FSC-A vs FSC-H para remover doublets.
4. **Viabilidade**: apenas células vivas.
5. **Linhagem**: leucócitos CD45+, depois CD3+, CD19+ ou outros marcadores de linhagem.
6. **Subpopulações**: p. ex. CD4 e CD8, depois marcadores de memória ou ativação.

## Gate no pai
Cada gate é desenhado nos eventos do seu pai, pelo que a sua percentagem é a fração do pai. Desenhe cada gate no gráfico do seu próprio pai; um gate colocado em todos os eventos inclui detritos e doublets.

## Backgating
Mostre os eventos de uma população final nos gráficos dos seus ascendentes. Devem ficar dentro dos gates anteriores e não junto a uma margem; se estiverem cortados, alargue o gate anterior.

## Relatório
- Dê nomes claros aos gates e mantenha os mesmos nomes entre amostras.
- Reporte contagens, % do pai e % do total.
- Indique os controlos que definiram cada limite (FMO, isotipo, biológico).
- Tenha eventos suficientes no gate final para a estatística que reporta; pelo menos algumas centenas para uma percentagem estável.
- Exporte o modelo de gating juntamente com os dados.`
  },
  whatIsCompensation: {
    title: 'O que é a compensação?',
    summary: 'Spillover, as matrizes de spillover e de compensação, e as regras que importam.',
    body: `## Spillover
Um fluorocromo emite em mais detetores do que o seu. O FITC, por exemplo, também é visto no detetor do PE. Sem correção, uma célula FITC brilhante parece PE positiva.

## Medir o spillover
Os controlos de marcação única, um por fluorocromo (células ou beads de captura), são adquiridos com as mesmas voltagens das amostras. Para cada controlo, o sinal em cada um dos outros detetores é dividido pelo sinal no seu detetor principal, o que dá a fração de spillover.

## As matrizes
- A **matriz de spillover** guarda estas frações: linha = fluorocromo, coluna = detetor, 1 na diagonal.
- A **matriz de compensação** é a sua inversa. Multiplicar por ela os valores dos detetores de cada evento dá os valores compensados, uma estimativa do sinal próprio de cada corante.

A compensação é uma correção linear, pelo que pode produzir valores negativos em torno de zero para populações negativas: isto é esperado, e é por isso que se usam escalas logicle ou arcsinh.

## Regras críticas
1. Cada controlo deve ser pelo menos tão brilhante como a amostra que compensa.
2. Use o mesmo lote de fluorocromo para corantes tandem: os lotes de PE-Cy7 diferem.
3. As populações positiva e negativa de um controlo devem ter a mesma autofluorescência.
4. Adquira os controlos com as mesmas voltagens e definições das amostras.
5. Recalcule quando as voltagens mudarem.`
  },
  compensationArtifacts: {
    title: 'Artefactos de compensação',
    summary: 'Reconhecer sub e sobrecompensação, espalhamento e erros comuns.',
    body: `## Subcompensação
Subtrai-se spillover a menos. As células positivas simples inclinam-se na diagonal em direção ao canal vizinho, e uma população que devia ser negativa aparece fracamente positiva. Exemplo: células FITC brilhantes parecem PE positivas.

## Sobrecompensação
Subtrai-se demasiado. As células positivas são empurradas para baixo da população negativa, formando uma inclinação para baixo ou um aglomerado "descaído" com muitos valores abaixo de zero.

## Como verificar
- Represente cada par de detetores para os controlos de marcação única: a mediana da população positiva no detetor secundário deve ser igual à da população negativa.
- Compare medianas, não a margem visual da nuvem: o espalhamento alarga a nuvem mesmo quando a compensação está correta.
- Use controlos FMO no painel completo.

## Espalhamento
A compensação corrige a mediana, mas não remove o ruído de fotões do sinal subtraído. As células brilhantes num corante mostram, por isso, **espalhamento do spillover** no detetor que o recebe: uma população negativa mais larga, que esconde marcadores fracos. É uma propriedade do painel, não um erro da matriz.

## Erros comuns
- Controlos menos brilhantes do que as amostras
- Corantes tandem degradados ou de outro lote
- Beads e células com espetros diferentes para um corante
- Uma matriz aplicada a um ficheiro com outras voltagens ou canais`
  },
  transformsOverview: {
    title: 'Transformações: linear, log, logicle',
    summary: 'Como a escala de apresentação muda o que vê, e quando usar cada uma.',
    body: `Uma transformação muda apenas a forma como os valores são apresentados num eixo; os valores medidos mantêm-se.

## Linear
Distâncias iguais significam diferenças iguais. Adequada para a dispersão (FSC, SSC) e para o conteúdo de ADN, em que o pico G2/M fica no dobro do pico G1.

## Log
Distâncias iguais significam razões iguais, pelo que populações que abrangem várias décadas aparecem lado a lado. A escala log não mostra zero nem valores negativos, que a compensação cria, e comprime os valores baixos contra o eixo.

## Logicle (biexponencial)
Linear perto de zero e logarítmica para valores grandes. Os valores compensados negativos são apresentados em torno de zero em vez de se acumularem no eixo, pelo que as populações negativas ficam compactas e simétricas. É a escolha habitual para fluorescência compensada.

## Arcsinh
O seno hiperbólico inverso, asinh(x / cofator): linear perto de zero, logarítmico mais longe, como a logicle, mas com um só parâmetro. Muito usado em citometria de massa (cofator 5) e em fluorescência (cofatores de cerca de 150).

## Quando usar cada uma
| Dados | Escala |
|---|---|
| FSC, SSC | linear |
| Conteúdo de ADN | linear |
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
| CD45RA / CCR7 | subpopulações naïve vs memória |
| CD25 / CD127 | as células T reguladoras são CD25 alto, CD127 baixo |

## Células B
| Marcador | Presente em |
|---|---|
| CD19 | células B desde as fases iniciais |
| CD20 | células B maduras |
| CD27 | células B de memória |
| IgD | células B naïve |

## Células NK
| Marcador | Presente em |
|---|---|
| CD56 | células NK (subpopulações bright e dim) |
| CD16 | células NK citotóxicas CD56 dim, também neutrófilos e alguns monócitos |
| CD3 | ausente: as células NK são CD3− CD56+ |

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
    summary: 'Painéis de células T de quatro e oito cores, gating e valores esperados em sangue de adultos.',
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
5. CD45RA vs CCR7: naïve (CD45RA+ CCR7+), memória central (CD45RA− CCR7+), memória efetora (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → células T reguladoras CD25 alto CD127 baixo

## Resultados esperados em sangue de adultos saudáveis
- Células T: cerca de 60–80% dos linfócitos
- CD4+: cerca de 30–60% dos linfócitos
- CD8+: cerca de 15–40% dos linfócitos
- Razão CD4/CD8: cerca de 1–3,5
- Células T reguladoras: cerca de 3–10% das células T CD4+

Os intervalos variam com a idade e entre laboratórios; compare com os seus próprios valores de referência.`
  },
  panelDesign: {
    title: 'Sugestões para desenhar painéis de anticorpos',
    summary: 'Combinar brilho e expressão, evitar sobreposição, controlos e titulação.',
    body: `## Brilho face à expressão
Combine os fluorocromos mais brilhantes (PE, BV421, APC) com marcadores fracos ou que precisam de ser separados do negativo, como o CD25 ou os recetores de quimiocinas. Marcadores fortes como CD3, CD4 ou CD45 dão-se bem com corantes menos brilhantes (FITC, PerCP).

## Sobreposição de marcadores coexpressos
Os marcadores presentes nas mesmas células devem ficar em fluorocromos com pouco spillover entre si. Onde a sobreposição for inevitável, coloque nos detetores sobrepostos marcadores de tipos celulares diferentes (p. ex. CD4 e CD8) ou de subpopulações mutuamente exclusivas.

## Espalhamento
Os sinais brilhantes espalham-se nos detetores para onde fazem spillover, reduzindo aí a resolução. Evite colocar um marcador fraco num detetor que recebe muito spillover de um brilhante; uma matriz de espalhamento do spillover mostra onde isto acontece.

## Controlos
- **Controlos de marcação única** para cada fluorocromo, para a compensação.
- **Controlos FMO** (fluorescence minus one) para definir gates de marcadores fracos ou contínuos.
- **Controlos de isotipo** apenas para verificar a ligação a Fc, não para definir gates.
- **Células não marcadas** para a autofluorescência.
- Um corante de viabilidade em todos os painéis.

## Titulação
Titule cada anticorpo nas células que vai marcar. A melhor concentração dá a maior separação (stain index) entre positivo e negativo, normalmente abaixo da quantidade sugerida pelo fabricante.`
  },
  instrumentQc: {
    title: 'CQ e calibração do instrumento',
    summary: 'Beads, alinhamento do laser, fluídica, acompanhamento da sensibilidade e sinais de alerta.',
    body: `## Beads de calibração
Adquira beads de CQ diariamente antes das amostras. Beads com corante interno em várias intensidades verificam se cada detetor vê o sinal esperado; o software de CQ do instrumento regista as voltagens necessárias para atingir os valores-alvo. Beads rainbow com vários picos testam a linearidade e a resolução ao longo da gama.

## Alinhamento do laser
Um laser bem alinhado dá picos de beads estreitos, com CV baixo. Um CV a subir (por exemplo acima de cerca de 3% em beads brilhantes) ou uma quebra de intensidade sugere desalinhamento ou um laser a falhar.

## Fluídica
- Verifique o nível do líquido de revestimento (sheath) e os filtros; evite bolhas.
- Limpe com lixívia e água depois de amostras pegajosas.
- Observe o gráfico de tempo: degraus, lacunas ou derivas no sinal indicam entupimentos ou fluxo instável.
- Mantenha a taxa de eventos estável e dentro da gama recomendada para o instrumento.

## Acompanhamento da sensibilidade
Registe as voltagens dos detetores e as intensidades das beads ao longo do tempo (gráficos de Levey-Jennings). As derivas revelam lasers ou detetores a envelhecer antes de afetarem os dados. Mantenha as voltagens fixas ao longo de um estudo, ou padronize-as pelos alvos das beads.

## Quando se preocupar
- CV das beads a subir ou picos a alargar
- Voltagens-alvo a subir semana após semana
- Eventos invulgares no gráfico de tempo
- Variações nas amostras de controlo de um dia para o outro`
  },
  mfiInterpretation: {
    title: 'MFI: intensidade de fluorescência média vs mediana',
    summary: 'Média, mediana e média geométrica, qual usar, e o stain index.',
    body: `## Média
A média aritmética dos valores. Sensível a valores atípicos e à assimetria: alguns eventos muito brilhantes fazem-na subir.

## Mediana
O valor do meio: metade dos eventos é mais brilhante, metade menos. Robusta a valores atípicos e a valores compensados negativos, pelo que é a estatística habitual para a fluorescência.

## Média geométrica
A exponencial da média dos logaritmos. Adequa-se a dados log-normais, mas não lida com zero nem com valores negativos, que a compensação produz; os resultados passam a depender da forma como estes são tratados.

## Qual usar
- **Mediana** para a maioria dos relatórios de fluorescência.
- **Média** para dados lineares, como o conteúdo de ADN, ou quando a média faz sentido.
- Evite a média geométrica para dados compensados perto de zero.

## Cuidados
- Os valores de MFI dependem das voltagens, filtros e instrumentos; compare-os apenas dentro de uma mesma configuração, ou converta-os em unidades MESF ou ABC com beads de calibração.
- Reporte a MFI da população com gate, nunca a do ficheiro inteiro.
- As transformações mudam a apresentação, não a MFI dos valores brutos.

## Stain index
Stain index = (mediana do positivo − mediana do negativo) / (2 × DP do negativo). Mede até que ponto um marcador se separa do fundo, combinando brilho e espalhamento, e é útil para a titulação e o desenho de painéis.`
  },
  percentPositive: {
    title: 'Percentagem de positivos e definição de gates',
    summary: 'Definir gates positivos com controlos FMO, de isotipo e biológicos, e como reportar.',
    body: `## O que significa a percentagem de positivos
A fração de uma população pai cujo sinal fica acima de um limite. O número só é tão bom quanto o limite, pelo que o limite precisa de um controlo.

## Controlos para o limite
- **FMO (fluorescence minus one)**: todas as marcações exceto a que está em causa. Mostra o espalhamento dos outros corantes nesse detetor e é o melhor controlo para marcadores fracos ou contínuos.
- **Controlos de isotipo**: um anticorpo da mesma classe sem o alvo. Mostram a ligação a Fc, mas diferem do anticorpo real em brilho; não os use para definir gates.
- **Controlos biológicos**: células sabidamente negativas (ou amostras não estimuladas, para marcadores de ativação) no mesmo tubo, p. ex. células B para o CD3.

Posicione o gate de modo que 0,5–1% ou menos dos eventos do controlo caiam dentro dele.

## Erros comuns
- Um limite desenhado a olho numa população espalhada
- Gates diferentes para amostras de uma mesma experiência
- Eventos a menos: 10 eventos positivos em 100 000 é uma estimativa grosseira
- Ignorar o espalhamento do spillover, que eleva o fundo aparente

## Relatório
Reporte a percentagem com o seu gate pai e a contagem de eventos, indique o controlo que definiu o limite e mantenha o mesmo gate para todas as amostras comparadas.`
  }
};
