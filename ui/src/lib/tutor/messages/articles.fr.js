// Les articles intégrés du Tuteur (français) : titre, résumé et texte
// Markdown de chacun.
export default {
  whatIsFlowCytometry: {
    title: 'Qu’est-ce que la cytométrie en flux ?',
    summary: 'Comment un cytomètre en flux mesure des cellules isolées par la diffusion de la lumière et la fluorescence.',
    body: `## Principe
Un cytomètre en flux fait défiler les cellules dans un fin courant de liquide (focalisation hydrodynamique) devant un ou plusieurs lasers, une cellule à la fois. Des détecteurs enregistrent la lumière que chaque cellule diffuse et la fluorescence qu’elle émet ; chaque cellule devient un **événement** avec une valeur par détecteur (un paramètre).

## Ce qui est mesuré
- **Diffusion aux petits angles (FSC)** : lumière diffusée vers l’avant, à peu près proportionnelle à la taille de la cellule.
- **Diffusion latérale (SSC)** : lumière diffusée à environ 90°, reflet de la complexité interne et de la granularité.
- **Fluorescence** : lumière émise par des anticorps couplés à des fluorochromes ou par des colorants, chacun lu à travers un filtre dans son propre détecteur, par exemple le FITC vers 530 nm.

Chaque signal est enregistré en hauteur d’impulsion (H), aire (A) et souvent largeur (W).

## Applications
- Immunophénotypage du sang, de la moelle osseuse et des tissus
- Numération cellulaire, viabilité et apoptose
- Cycle cellulaire et contenu en ADN
- Cytokines intracellulaires et signalisation
- Détection d’événements rares, p. ex. maladie résiduelle minimale
- Tri cellulaire (FACS) de populations choisies

Des milliers de cellules sont mesurées par seconde ; même les petites populations peuvent donc être comptées avec une confiance statistique.`
  },
  scatterParameters: {
    title: 'Diffusion avant et latérale',
    summary: 'Ce que disent FSC et SSC, où se placent les cellules sanguines, et FSC-A vs FSC-H vs FSC-W.',
    body: `## FSC et SSC
- **FSC** (diffusion avant) augmente avec la taille de la cellule et se lit dans l’axe du laser.
- **SSC** (diffusion latérale) augmente avec la granularité et la structure interne et se lit à environ 90°.

## Les cellules sanguines en FSC vs SSC
| Population | FSC | SSC |
|---|---|---|
| Lymphocytes | faible–moyen | faible |
| Monocytes | moyen–élevé | moyen |
| Granulocytes (neutrophiles) | moyen–élevé | élevé |
| Hématies, plaquettes, débris | faible | faible |

Les débris et les cellules mortes se trouvent dans le coin inférieur gauche, à FSC faible ; un gate scatter qui les exclut est généralement le premier gate après un gate sur le temps.

## FSC-A vs FSC-H vs FSC-W
Chaque impulsion est mesurée de trois façons :
- **Aire (A)** : le signal intégré, proportionnel à la lumière totale.
- **Hauteur (H)** : le sommet de l’impulsion.
- **Largeur (W)** : le temps que met la particule à traverser le laser.

Une cellule isolée donne A et H proportionnels. Deux cellules collées (un doublet) donnent une aire à peu près doublée sans doubler la hauteur, et une largeur plus grande. Représenter FSC-A contre FSC-H sépare donc les singulets des doublets.

Le SSC est souvent affiché en échelle log ou logicle pour séparer granulocytes et lymphocytes.`
  },
  fluorescencePrinciples: {
    title: 'La fluorescence en cytométrie en flux',
    summary: 'Excitation, émission, chevauchement spectral et fluorochromes courants.',
    body: `## Excitation et émission
Un fluorochrome absorbe une lumière d’une longueur d’onde (excitation) et émet une lumière de longueur d’onde plus grande (émission) ; la différence est le déplacement de Stokes. Chaque laser excite les colorants qui absorbent près de sa raie, et des filtres envoient l’émission de chaque colorant vers son propre détecteur.

## Chevauchement spectral
Les spectres d’émission sont larges ; un colorant est donc aussi vu dans les détecteurs voisins. Ce **spillover** est corrigé par la compensation.

## Fluorochromes courants
| Fluorochrome | Laser (nm) | Pic d’émission (nm) | Brillance |
|---|---|---|---|
| BV421 | 405 | 421 | très brillant |
| FITC | 488 | 519 | moyenne |
| PE | 488/561 | 578 | très brillant |
| PerCP-Cy5.5 | 488 | 695 | moyenne |
| PE-Cy7 | 488/561 | 785 | brillant |
| APC | 640 | 660 | brillant |
| APC-Cy7 | 640 | 785 | moyenne |

## Brillance
La brillance dépend du colorant, de l’instrument et de l’anticorps. Associez les colorants brillants (PE, BV421, APC) aux marqueurs faiblement exprimés et les plus faibles (FITC, PerCP) aux marqueurs fortement exprimés. Les colorants en tandem (PE-Cy7, APC-Cy7) peuvent se dégrader à la lumière et à la fixation : protégez-les et utilisez des contrôles de compensation récents.`
  },
  gatingBasics: {
    title: 'Qu’est-ce que le gating ?',
    summary: 'Pourquoi tracer des gates, les types de gates, une hiérarchie type et les bonnes pratiques.',
    body: `## Pourquoi faire du gating ?
Un gate sélectionne les événements d’une région d’un graphique, pour que les statistiques décrivent une population plutôt que tout l’échantillon. Les gates s’enchaînent : chaque gate s’applique aux événements de son gate parent.

## Types de gates
- **Rectangle** : un cadre sur deux paramètres.
- **Polygone** : une forme libre qui suit une population irrégulière.
- **Ellipse** : une région arrondie pour les populations compactes.
- **Quadrant** : quatre régions autour d’un point, p. ex. CD4 vs CD8.
- **Intervalle** : une plage sur un paramètre dans un histogramme.

## Une hiérarchie type
1. Tous les événements → Temps (flux stable)
2. FSC-A vs SSC-A → Cellules (sans débris)
3. FSC-A vs FSC-H → Singulets
4. Colorant de viabilité négatif → Cellules vivantes
5. CD45+ → Leucocytes, puis CD3+ → Lymphocytes T
6. CD4 vs CD8 → Sous-populations T

## Bonnes pratiques
- Fixez les limites avec des contrôles (FMO, non marqué), pas seulement à l’œil.
- Appliquez le même modèle à tous les échantillons d’une expérience.
- Vérifiez les gates sur chaque fichier : la diffusion et l’intensité peuvent varier d’un échantillon à l’autre.
- Faites du backgating pour confirmer qu’une population se trouve là où on l’attend sur ses ancêtres.
- Présentez la hiérarchie avec les nombres d’événements et les pourcentages.`
  },
  doubletDiscrimination: {
    title: 'Exclusion des doublets (gate singulets)',
    summary: 'Comment FSC-A vs FSC-H sépare les cellules isolées des doublets.',
    body: `## FSC-A vs FSC-H
Quand deux cellules passent ensemble devant le laser, elles forment un seul événement. Son **aire** (FSC-A) est environ le double de celle d’une cellule isolée, mais pas sa **hauteur** (FSC-H), car le signal maximal ne double pas. Les cellules isolées se placent sur une diagonale où aire et hauteur sont proportionnelles ; les doublets se placent en dessous, avec plus d’aire pour leur hauteur.

## Tracer le gate singulets
1. Représentez FSC-A (x) contre FSC-H (y), sur le gate des cellules.
2. Tracez un polygone ou un rectangle serré autour de la bande diagonale.
3. Laissez de côté les événements situés sous la bande.
4. Éventuellement, répétez avec SSC-A vs SSC-H, ou utilisez FSC-H vs FSC-W, où les doublets ont une largeur plus grande.

Dans un échantillon bien préparé, 85–95 % des cellules sont généralement des singulets.

## Pourquoi ça marche
La hauteur de l’impulsion mesure la lumière maximale, l’aire la lumière totale dans le temps. Deux cellules l’une derrière l’autre allongent l’impulsion (largeur et aire plus grandes) sans beaucoup en élever le sommet.

## Le prix de l’oubli
Les doublets peuvent ressembler à des cellules exprimant deux marqueurs à la fois : une cellule CD4+ collée à une cellule CD8+ apparaît double positive. Ils faussent aussi le contenu en ADN dans l’analyse du cycle cellulaire, où un doublet G1 imite une cellule G2/M.`
  },
  viabilityGating: {
    title: 'Gating de viabilité',
    summary: 'Exclure les cellules mortes avec des colorants non perméants et réactifs aux amines.',
    body: `## Pourquoi exclure les cellules mortes
Les cellules mortes fixent les anticorps de façon non spécifique et ont une forte autofluorescence, ce qui crée des événements faussement positifs. Les éliminer améliore tous les pourcentages en aval.

## Colorants
- Les **colorants de l’ADN non perméants**, comme l’iodure de propidium (PI), le 7-AAD ou le DAPI, n’entrent que dans les cellules dont la membrane est endommagée. Ils doivent rester dans le tampon pendant l’acquisition et ne sont pas compatibles avec la fixation.
- Les **colorants réactifs aux amines (fixables)** marquent les protéines : les cellules vivantes sont faiblement marquées en surface, les cellules mortes fortement dans tout leur volume. Le marquage résiste à la fixation et à la perméabilisation ; il convient donc au marquage intracellulaire.

Choisissez un colorant dans un détecteur que votre panel laisse libre, et titrez-le.

## Tracer le gate
1. Partez du gate singulets.
2. Représentez le colorant de viabilité contre un paramètre de diffusion ou le CD45.
3. Gatez la population négative (ou faible) pour le colorant comme cellules vivantes.
4. Utilisez comme contrôle un échantillon tué par la chaleur ou un mélange de cellules vivantes et mortes si les populations sont mal séparées.

## Résultats attendus
Le sang périphérique frais a généralement plus de 95 % de leucocytes viables. Les cellules congelées ou cultivées et les dissociations de tissus montrent souvent 70–90 % ; des valeurs plus basses suggèrent un problème de manipulation.`
  },
  gatingHierarchy: {
    title: 'Bonnes pratiques de hiérarchie de gating',
    summary: 'L’ordre standard des gates, le gating sur le parent, le backgating et la présentation des résultats.',
    body: `## L’ordre standard
1. **Temps** : garder les événements d’une période d’acquisition stable.
2. **Diffusion** : FSC vs SSC pour éliminer les débris.
3. **Singulets** : FSC-A vs FSC-H pour éliminer les doublets.
4. **Viabilité** : cellules vivantes uniquement.
5. **Lignée** : leucocytes CD45+, puis CD3+, CD19+ ou d’autres marqueurs de lignée.
6. **Sous-populations** : p. ex. CD4 et CD8, puis marqueurs de mémoire ou d’activation.

## Gating sur le parent
Chaque gate est tracé sur les événements de son parent ; son pourcentage est donc la part du parent. Tracez chaque gate sur le graphique de son propre parent ; un gate placé sur tous les événements inclut débris et doublets.

## Backgating
Affichez les événements d’une population finale sur les graphiques de ses ancêtres. Ils doivent se trouver à l’intérieur des gates précédents et non sur un bord ; s’ils sont coupés, élargissez le gate précédent.

## Présentation des résultats
- Nommez clairement les gates et gardez les mêmes noms d’un échantillon à l’autre.
- Indiquez les nombres d’événements, le % du parent et le % du total.
- Précisez les contrôles qui ont fixé chaque limite (FMO, isotype, biologique).
- Ayez assez d’événements dans le gate final pour la statistique présentée ; au moins quelques centaines pour un pourcentage stable.
- Exportez le modèle de gating avec les données.`
  },
  whatIsCompensation: {
    title: 'Qu’est-ce que la compensation ?',
    summary: 'Le spillover, les matrices de spillover et de compensation, et les règles qui comptent.',
    body: `## Spillover
Un fluorochrome émet dans d’autres détecteurs que le sien. Le FITC, par exemple, est aussi vu dans le détecteur de la PE. Sans correction, une cellule très brillante en FITC paraît PE positive.

## Mesurer le spillover
Des contrôles simple marquage, un par fluorochrome (cellules ou billes de capture), sont acquis avec les mêmes voltages que les échantillons. Pour chaque contrôle, le signal dans chacun des autres détecteurs est divisé par le signal dans son détecteur principal, ce qui donne la fraction de spillover.

## Les matrices
- La **matrice de spillover** contient ces fractions : ligne = fluorochrome, colonne = détecteur, 1 sur la diagonale.
- La **matrice de compensation** est son inverse. Multiplier par elle les valeurs des détecteurs de chaque événement donne les valeurs compensées, une estimation du signal propre à chaque colorant.

La compensation est une correction linéaire ; elle peut donc produire des valeurs négatives autour de zéro pour les populations négatives : c’est attendu, et c’est pourquoi on utilise les échelles logicle ou arcsinh.

## Règles essentielles
1. Chaque contrôle doit être au moins aussi brillant que l’échantillon qu’il compense.
2. Utilisez le même lot de fluorochrome pour les tandems : les lots de PE-Cy7 diffèrent.
3. Les populations positive et négative d’un contrôle doivent avoir la même autofluorescence.
4. Acquérez les contrôles avec les mêmes voltages et réglages que les échantillons.
5. Recalculez quand les voltages changent.`
  },
  compensationArtifacts: {
    title: 'Artefacts de compensation',
    summary: 'Reconnaître la sous- et la surcompensation, l’étalement et les pièges courants.',
    body: `## Sous-compensation
Trop peu de spillover est soustrait. Les cellules simples positives penchent en diagonale vers le canal voisin, et une population qui devrait être négative paraît faiblement positive. Exemple : les cellules très brillantes en FITC paraissent PE positives.

## Surcompensation
Trop est soustrait. Les cellules positives sont poussées sous la population négative, formant une pente vers le bas ou un nuage « affaissé » avec de nombreuses valeurs sous zéro.

## Comment vérifier
- Représentez chaque paire de détecteurs pour les contrôles simple marquage : la médiane de la population positive dans le détecteur secondaire doit être égale à celle de la population négative.
- Comparez les médianes, pas le bord visible du nuage : l’étalement élargit le nuage même quand la compensation est correcte.
- Utilisez des contrôles FMO sur le panel complet.

## Étalement
La compensation corrige la médiane mais ne peut pas supprimer le bruit photonique du signal soustrait. Les cellules brillantes dans un colorant montrent donc un **étalement dû au spillover** (spillover spreading) dans le détecteur récepteur : une population négative plus large qui masque les marqueurs faibles. C’est une propriété du panel, pas une erreur de la matrice.

## Pièges
- Contrôles moins brillants que les échantillons
- Tandems dégradés ou d’un autre lot
- Billes et cellules aux spectres différents pour un même colorant
- Une matrice appliquée à un fichier acquis avec d’autres voltages ou canaux`
  },
  transformsOverview: {
    title: 'Transformations des données : linéaire, log, logicle',
    summary: 'Comment l’échelle d’affichage change ce que l’on voit, et quand utiliser laquelle.',
    body: `Une transformation ne change que la façon dont les valeurs sont affichées sur un axe ; les valeurs mesurées restent les mêmes.

## Linéaire
Des distances égales signifient des différences égales. Adaptée à la diffusion (FSC, SSC) et au contenu en ADN, où le pic G2/M est au double du pic G1.

## Log
Des distances égales signifient des rapports égaux ; des populations couvrant plusieurs décades apparaissent donc côte à côte. L’échelle log ne peut pas afficher les valeurs nulles ou négatives, que la compensation crée, et elle écrase les faibles valeurs contre l’axe.

## Logicle (biexponentielle)
Linéaire près de zéro et logarithmique pour les grandes valeurs. Les valeurs compensées négatives s’affichent autour de zéro au lieu de s’entasser sur l’axe ; les populations négatives paraissent donc compactes et symétriques. C’est le choix habituel pour la fluorescence compensée.

## Arcsinh
L’argument sinus hyperbolique, asinh(x / cofacteur) : linéaire près de zéro, logarithmique au-delà, comme logicle mais avec un seul paramètre. Très utilisé en cytométrie de masse (cofacteur 5) et en fluorescence (cofacteurs d’environ 150).

## Quand utiliser laquelle
| Données | Échelle |
|---|---|
| FSC, SSC | linéaire |
| Contenu en ADN | linéaire |
| Marqueurs brillants non compensés | log |
| Fluorescence compensée | logicle ou arcsinh |
| Cytométrie de masse | arcsinh |`
  },
  commonMarkers: {
    title: 'Marqueurs de surface courants',
    summary: 'Marqueurs des lymphocytes T, B, NK, des cellules myéloïdes et marqueurs universels.',
    body: `## Lymphocytes T
| Marqueur | Présent sur |
|---|---|
| CD3 | tous les lymphocytes T (complexe TCR) |
| CD4 | lymphocytes T auxiliaires (aussi monocytes, faible) |
| CD8 | lymphocytes T cytotoxiques (aussi certaines cellules NK) |
| CD45RA / CCR7 | sous-populations naïves vs mémoire |
| CD25 / CD127 | les lymphocytes T régulateurs sont CD25 fort, CD127 faible |

## Lymphocytes B
| Marqueur | Présent sur |
|---|---|
| CD19 | lymphocytes B dès les stades précoces |
| CD20 | lymphocytes B matures |
| CD27 | lymphocytes B mémoire |
| IgD | lymphocytes B naïfs |

## Cellules NK
| Marqueur | Présent sur |
|---|---|
| CD56 | cellules NK (sous-populations bright et dim) |
| CD16 | cellules NK CD56 dim cytotoxiques, aussi neutrophiles et certains monocytes |
| CD3 | absent : les cellules NK sont CD3− CD56+ |

## Cellules myéloïdes
| Marqueur | Présent sur |
|---|---|
| CD14 | monocytes classiques |
| CD11b | monocytes, granulocytes |
| CD66b | granulocytes |
| HLA-DR | monocytes, lymphocytes B, cellules dendritiques |
| CD11c / CD123 | cellules dendritiques myéloïdes / plasmacytoïdes |

## Universels
| Marqueur | Usage |
|---|---|
| CD45 | tous les leucocytes ; faible sur les blastes |
| Colorant de viabilité | exclusion des cellules mortes |`
  },
  tCellPanel: {
    title: 'Panel d’immunophénotypage des lymphocytes T',
    summary: 'Panels T à quatre et huit couleurs, gating et valeurs attendues dans le sang de l’adulte.',
    body: `## Un panel 4 couleurs
| Marqueur | Fluorochrome |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## Un panel 8 couleurs
| Marqueur | Fluorochrome |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Viabilité | colorant fixable (p. ex. BV510) |

## Stratégie de gating
1. Temps, diffusion, singulets, cellules vivantes
2. Lymphocytes CD45+ (CD45 fort, SSC faible)
3. Lymphocytes T CD3+
4. CD4 vs CD8
5. CD45RA vs CCR7 : naïfs (CD45RA+ CCR7+), mémoire centrale (CD45RA− CCR7+), mémoire effectrice (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → lymphocytes T régulateurs CD25 fort CD127 faible

## Résultats attendus dans le sang de l’adulte sain
- Lymphocytes T : environ 60–80 % des lymphocytes
- CD4+ : environ 30–60 % des lymphocytes
- CD8+ : environ 15–40 % des lymphocytes
- Rapport CD4/CD8 : environ 1–3,5
- Lymphocytes T régulateurs : environ 3–10 % des lymphocytes T CD4+

Les plages varient avec l’âge et d’un laboratoire à l’autre ; comparez avec vos propres valeurs de référence.`
  },
  panelDesign: {
    title: 'Conseils pour concevoir un panel d’anticorps',
    summary: 'Adapter la brillance à l’expression, éviter les chevauchements, contrôles et titration.',
    body: `## Brillance et expression
Associez les fluorochromes les plus brillants (PE, BV421, APC) aux marqueurs faibles ou difficiles à distinguer du négatif, comme le CD25 ou les récepteurs de chimiokines. Les marqueurs fortement exprimés comme le CD3, le CD4 ou le CD45 s’accommodent bien de colorants plus faibles (FITC, PerCP).

## Chevauchement des marqueurs co-exprimés
Les marqueurs présents sur les mêmes cellules doivent être portés par des fluorochromes avec peu de spillover entre eux. Quand le chevauchement est inévitable, placez dans des détecteurs qui se chevauchent des marqueurs de types cellulaires différents (p. ex. CD4 et CD8) ou de sous-populations mutuellement exclusives.

## Étalement
Les signaux brillants s’étalent dans les détecteurs où ils débordent, ce qui y réduit la résolution. Évitez de placer un marqueur faible dans un détecteur qui reçoit beaucoup de spillover d’un marqueur brillant ; une matrice d’étalement du spillover (spillover spreading matrix) montre où cela se produit.

## Contrôles
- **Contrôles simple marquage** pour chaque fluorochrome, pour la compensation.
- **Contrôles FMO** (fluorescence minus one) pour placer les gates des marqueurs faibles ou étalés.
- **Contrôles isotypiques** uniquement pour vérifier la fixation aux récepteurs Fc, pas pour placer les gates.
- **Cellules non marquées** pour l’autofluorescence.
- Un colorant de viabilité dans chaque panel.

## Titration
Titrez chaque anticorps sur les cellules que vous allez marquer. La meilleure concentration donne la plus grande séparation (indice de marquage) entre positif et négatif, généralement en dessous de la quantité suggérée par le fournisseur.`
  },
  instrumentQc: {
    title: 'CQ et calibration de l’instrument',
    summary: 'Billes, alignement des lasers, fluidique, suivi de la sensibilité et signaux d’alerte.',
    body: `## Billes de calibration
Passez des billes de CQ chaque jour avant les échantillons. Des billes à plusieurs intensités vérifient que chaque détecteur voit le signal attendu ; le logiciel de CQ de l’instrument enregistre les voltages nécessaires pour atteindre les valeurs cibles. Des billes rainbow à plusieurs pics testent la linéarité et la résolution sur toute la gamme.

## Alignement des lasers
Un laser bien aligné donne des pics de billes étroits avec un CV faible. Un CV qui augmente (par exemple au-delà d’environ 3 % sur des billes brillantes) ou une baisse d’intensité suggèrent un désalignement ou un laser défaillant.

## Fluidique
- Vérifiez le niveau du liquide de gaine et les filtres ; évitez les bulles.
- Nettoyez à l’eau de Javel puis à l’eau après des échantillons collants.
- Regardez le graphique du temps : des marches, des trous ou des dérives du signal révèlent des bouchages ou un flux instable.
- Gardez un débit d’événements stable et dans la plage recommandée pour l’instrument.

## Suivi de la sensibilité
Consignez les voltages des détecteurs et les intensités des billes dans le temps (graphiques de Levey-Jennings). Les dérives révèlent le vieillissement des lasers ou des détecteurs avant qu’il n’affecte les données. Gardez les voltages fixes pendant une étude, ou standardisez-les sur des cibles de billes.

## Quand s’inquiéter
- CV des billes en hausse ou pics qui s’élargissent
- Voltages cibles qui montent de semaine en semaine
- Événements inhabituels sur le graphique du temps
- Décalages des échantillons contrôles d’un jour à l’autre`
  },
  mfiInterpretation: {
    title: 'MFI : intensité de fluorescence moyenne ou médiane',
    summary: 'Moyenne, médiane et moyenne géométrique, laquelle utiliser, et l’indice de marquage.',
    body: `## Moyenne
La moyenne arithmétique des valeurs. Sensible aux valeurs aberrantes et à l’asymétrie : quelques événements très brillants la font monter.

## Médiane
La valeur centrale : la moitié des événements sont plus brillants, l’autre moitié plus faibles. Robuste aux valeurs aberrantes et aux valeurs compensées négatives, c’est la statistique habituelle pour la fluorescence.

## Moyenne géométrique
L’exponentielle de la moyenne des logarithmes. Elle convient aux données log-normales mais ne gère pas les valeurs nulles ou négatives que produit la compensation ; le résultat dépend alors de la façon dont elles sont traitées.

## Laquelle utiliser
- La **médiane** pour la plupart des résultats de fluorescence.
- La **moyenne** pour les données linéaires comme le contenu en ADN, ou quand une moyenne a du sens.
- Évitez la moyenne géométrique pour des données compensées proches de zéro.

## Précautions
- Les valeurs de MFI dépendent des voltages, des filtres et des instruments ; ne les comparez qu’au sein d’une même configuration, ou convertissez-les en unités MESF ou ABC avec des billes de calibration.
- Donnez la MFI de la population gatée, jamais celle du fichier entier.
- Les transformations changent l’affichage, pas la MFI des valeurs brutes.

## Indice de marquage
Indice de marquage = (médiane du positif − médiane du négatif) / (2 × écart-type du négatif). Il mesure à quel point un marqueur se sépare du bruit de fond, en combinant brillance et étalement, et il est utile pour la titration et la conception de panels.`
  },
  percentPositive: {
    title: 'Pourcentage de positifs et placement des gates',
    summary: 'Placer les gates positifs avec des contrôles FMO, isotypiques et biologiques, et présenter les résultats.',
    body: `## Ce que signifie le pourcentage de positifs
La part d’une population parente dont le signal dépasse une limite. Le chiffre ne vaut que ce que vaut la limite ; la limite a donc besoin d’un contrôle.

## Contrôles pour la limite
- **FMO (fluorescence minus one)** : tous les marquages sauf celui étudié. Il montre l’étalement des autres colorants dans ce détecteur et c’est le meilleur contrôle pour les marqueurs faibles ou continus.
- **Contrôles isotypiques** : un anticorps de même classe sans la cible. Ils montrent la fixation aux récepteurs Fc mais diffèrent de l’anticorps réel en brillance ; ne les utilisez donc pas pour placer les gates.
- **Contrôles biologiques** : des cellules connues pour être négatives (ou des échantillons non stimulés pour les marqueurs d’activation) dans le même tube, p. ex. les lymphocytes B pour le CD3.

Placez le gate de sorte que 0,5–1 % ou moins des événements du contrôle tombent dedans.

## Pièges
- Une limite tracée à l’œil sur une population étalée
- Des gates différents pour les échantillons d’une même expérience
- Trop peu d’événements : 10 événements positifs sur 100 000 est une estimation grossière
- Ignorer l’étalement dû au spillover, qui élève le bruit de fond apparent

## Présentation des résultats
Donnez le pourcentage avec son gate parent et le nombre d’événements, nommez le contrôle qui a fixé la limite, et gardez le même gate pour tous les échantillons comparés.`
  }
};
