// Los artículos integrados del Tutor (español): título, resumen y texto
// Markdown de cada uno.
export default {
  whatIsFlowCytometry: {
    title: '¿Qué es la citometría de flujo?',
    summary: 'Cómo un citómetro de flujo mide células individuales con dispersión de luz y fluorescencia.',
    body: `## Cómo funciona
Un citómetro de flujo lleva las células en una fina corriente de fluido (enfoque hidrodinámico) frente a uno o varios láseres, de una en una. Los detectores registran la luz que dispersa cada célula y la fluorescencia que emite; cada célula se convierte en un **evento** con un valor por detector (un parámetro).

## Qué se mide
- **Dispersión frontal (FSC)**: luz dispersada en ángulos pequeños, aproximadamente proporcional al tamaño celular.
- **Dispersión lateral (SSC)**: luz dispersada a unos 90°, reflejo de la complejidad interna y la granularidad.
- **Fluorescencia**: luz de anticuerpos marcados con fluorocromos o de colorantes, cada uno leído a través de un filtro en su propio detector, por ejemplo FITC hacia 530 nm.

Cada señal se registra como altura del pulso (H), área (A) y a menudo anchura (W).

## Aplicaciones
- Inmunofenotipado de sangre, médula ósea y tejidos
- Recuento celular, viabilidad y apoptosis
- Ciclo celular y contenido de ADN
- Citocinas intracelulares y señalización
- Detección de eventos raros, p. ej. enfermedad mínima residual
- Separación celular (FACS) de poblaciones elegidas

Se miden miles de células por segundo, así que incluso las poblaciones pequeñas pueden contarse con confianza estadística.`
  },
  scatterParameters: {
    title: 'Dispersión frontal y lateral',
    summary: 'Qué indican FSC y SSC, dónde caen las células sanguíneas y FSC-A frente a FSC-H frente a FSC-W.',
    body: `## FSC y SSC
- **FSC** (dispersión frontal) aumenta con el tamaño celular y se lee a lo largo del eje del láser.
- **SSC** (dispersión lateral) aumenta con la granularidad y la estructura interna y se lee a unos 90°.

## Células sanguíneas en FSC frente a SSC
| Población | FSC | SSC |
|---|---|---|
| Linfocitos | bajo–medio | bajo |
| Monocitos | medio–alto | medio |
| Granulocitos (neutrófilos) | medio–alto | alto |
| Hematíes, plaquetas, restos | bajo | bajo |

Los restos y las células muertas se sitúan en la esquina inferior izquierda, con FSC bajo; un gate de scatter que los excluye suele ser el primer gate tras un gate de tiempo.

## FSC-A frente a FSC-H frente a FSC-W
Cada pulso se mide de tres maneras:
- **Área (A)**: la señal integrada, proporcional a la luz total.
- **Altura (H)**: el máximo del pulso.
- **Anchura (W)**: cuánto tarda la partícula en atravesar el láser.

Una célula individual da A y H proporcionales. Dos células pegadas (un doblete) dan un área aproximadamente doble sin duplicar la altura, y una anchura mayor. Por eso, representar FSC-A frente a FSC-H separa los singletes de los dobletes.

El SSC suele mostrarse en escala log o logicle para separar granulocitos y linfocitos.`
  },
  fluorescencePrinciples: {
    title: 'La fluorescencia en citometría de flujo',
    summary: 'Excitación, emisión, solapamiento espectral y los fluorocromos habituales.',
    body: `## Excitación y emisión
Un fluorocromo absorbe luz de una longitud de onda (excitación) y emite luz de una longitud de onda mayor (emisión); la diferencia es el desplazamiento de Stokes. Cada láser excita los colorantes que absorben cerca de su línea, y los filtros dirigen la emisión de cada colorante a su propio detector.

## Solapamiento espectral
Los espectros de emisión son anchos, así que un colorante también brilla en los detectores vecinos. Este **spillover** se corrige con la compensación.

## Fluorocromos habituales
| Fluorocromo | Láser (nm) | Pico de emisión (nm) | Brillo |
|---|---|---|---|
| BV421 | 405 | 421 | muy brillante |
| FITC | 488 | 519 | moderado |
| PE | 488/561 | 578 | muy brillante |
| PerCP-Cy5.5 | 488 | 695 | moderado |
| PE-Cy7 | 488/561 | 785 | brillante |
| APC | 640 | 660 | brillante |
| APC-Cy7 | 640 | 785 | moderado |

## Brillo
El brillo depende del colorante, del instrumento y del anticuerpo. Combine los colorantes brillantes (PE, BV421, APC) con marcadores de expresión débil y los más tenues (FITC, PerCP) con marcadores muy expresados. Los colorantes tándem (PE-Cy7, APC-Cy7) pueden degradarse con la luz y la fijación, así que protéjalos y use controles de compensación recientes.`
  },
  gatingBasics: {
    title: '¿Qué es el gating?',
    summary: 'Por qué se dibujan gates, los tipos de gate, una jerarquía de ejemplo y buenas prácticas.',
    body: `## ¿Por qué hacer gating?
Un gate selecciona los eventos de una región de un gráfico, para que las estadísticas describan una población y no toda la muestra. Los gates se encadenan: cada gate se aplica a los eventos de su gate padre.

## Tipos de gate
- **Rectángulo**: un recuadro sobre dos parámetros.
- **Polígono**: una forma libre que sigue una población irregular.
- **Elipse**: una región redondeada para agrupaciones compactas.
- **Cuadrante**: cuatro regiones alrededor de un punto, p. ej. CD4 frente a CD8.
- **Intervalo**: un tramo de un parámetro en un histograma.

## Una jerarquía de ejemplo
1. Todos los eventos → Tiempo (flujo estable)
2. FSC-A frente a SSC-A → Células (sin restos)
3. FSC-A frente a FSC-H → Singletes
4. Colorante de viabilidad negativo → Células vivas
5. CD45+ → Leucocitos, luego CD3+ → Linfocitos T
6. CD4 frente a CD8 → Subpoblaciones T

## Buenas prácticas
- Fije los límites con controles (FMO, sin teñir), no solo a ojo.
- Aplique la misma plantilla a todas las muestras de un experimento.
- Revise los gates en cada archivo: el scatter y la intensidad pueden variar entre muestras.
- Haga backgating para confirmar que una población está donde se espera en sus gates ancestros.
- Informe de la jerarquía junto con los recuentos y porcentajes.`
  },
  doubletDiscrimination: {
    title: 'Discriminación de dobletes (gate de singletes)',
    summary: 'Cómo FSC-A frente a FSC-H separa las células individuales de los dobletes.',
    body: `## FSC-A frente a FSC-H
Cuando dos células pasan juntas por el láser forman un único evento. Su **área** (FSC-A) es aproximadamente el doble de la de una célula individual, pero su **altura** (FSC-H) no, porque el máximo de la señal no se duplica. Las células individuales forman una diagonal en la que área y altura son proporcionales; los dobletes quedan por debajo, con más área para su altura.

## Cómo fijar el gate de singletes
1. Represente FSC-A (x) frente a FSC-H (y), sobre el gate de células.
2. Dibuje un polígono o un rectángulo ajustado a la banda diagonal.
3. Deje fuera los eventos que caen por debajo de la banda.
4. Opcionalmente, repita con SSC-A frente a SSC-H, o use FSC-H frente a FSC-W, donde los dobletes tienen mayor anchura.

En una muestra bien preparada, normalmente el 85–95 % de las células son singletes.

## Por qué funciona
La altura del pulso mide la luz máxima; el área, la luz total a lo largo del tiempo. Dos células seguidas alargan el pulso (mayor anchura y área) sin elevar mucho su máximo.

## El coste de omitirlo
Los dobletes pueden parecer células que expresan dos marcadores a la vez: una célula CD4+ pegada a una CD8+ aparece como doble positiva. También distorsionan el contenido de ADN en el análisis del ciclo celular, donde un doblete en G1 imita una célula en G2/M.`
  },
  viabilityGating: {
    title: 'Gating de viabilidad',
    summary: 'Exclusión de células muertas con colorantes impermeables a la membrana y reactivos con aminas.',
    body: `## Por qué excluir las células muertas
Las células muertas unen anticuerpos de forma inespecífica y tienen una autofluorescencia alta, lo que crea eventos falsos positivos. Eliminarlas mejora todos los porcentajes posteriores.

## Colorantes
- **Colorantes de ADN impermeables a la membrana**, como el yoduro de propidio (PI), el 7-AAD o el DAPI, solo entran en las células con la membrana dañada. Deben permanecer en el tampón durante la adquisición y no son compatibles con la fijación.
- **Colorantes reactivos con aminas (fijables)**: marcan proteínas; las células vivas se tiñen débilmente en su superficie y las muertas intensamente en todo su interior. La tinción resiste la fijación y la permeabilización, así que es adecuada para la tinción intracelular.

Elija un colorante en un detector que su panel deje libre y titúlelo.

## Cómo fijar el gate
1. Parta del gate de singletes.
2. Represente el colorante de viabilidad frente a un parámetro de scatter o CD45.
3. Haga un gate de la población negativa (o tenue) para el colorante como células vivas.
4. Use como control una muestra muerta por calor o una mezcla de células vivas y muertas si las poblaciones no se separan bien.

## Resultados esperados
La sangre periférica fresca suele tener más del 95 % de leucocitos viables. Las células criopreservadas o cultivadas y los disgregados de tejido muestran a menudo un 70–90 %; valores más bajos sugieren un problema de manipulación.`
  },
  gatingHierarchy: {
    title: 'Buenas prácticas de jerarquía de gating',
    summary: 'El orden estándar de los gates, el gating sobre el padre, el backgating y la comunicación de resultados.',
    body: `## El orden estándar
1. **Tiempo**: conservar los eventos de un tramo estable de la adquisición.
2. **Scatter**: FSC frente a SSC para eliminar restos.
3. **Singletes**: FSC-A frente a FSC-H para eliminar dobletes.
4. **Viabilidad**: solo células vivas.
5. **Linaje**: leucocitos CD45+, luego CD3+, CD19+ u otros marcadores de linaje.
6. **Subpoblaciones**: p. ej. CD4 y CD8, luego marcadores de memoria o activación.

## Gating sobre el padre
Cada gate se dibuja sobre los eventos de su gate padre, así que su porcentaje es la proporción del padre. Dibuje cada gate en el gráfico de su propio padre; un gate colocado sobre todos los eventos incluye restos y dobletes.

## Backgating
Muestre los eventos de una población final en los gráficos de sus gates ancestros. Deben quedar dentro de los gates anteriores y no en un borde; si quedan cortados, amplíe el gate anterior.

## Comunicación de resultados
- Nombre los gates con claridad y mantenga los mismos nombres en todas las muestras.
- Informe de los recuentos, el % del padre y el % del total.
- Indique los controles que fijaron cada límite (FMO, isotipo, biológicos).
- Asegure suficientes eventos en el gate final para la estadística que comunica; al menos unos cientos para un porcentaje estable.
- Exporte la plantilla de gating junto con los datos.`
  },
  whatIsCompensation: {
    title: '¿Qué es la compensación?',
    summary: 'El spillover, las matrices de spillover y de compensación, y las reglas que importan.',
    body: `## Spillover
Un fluorocromo emite en más detectores que el suyo. El FITC, por ejemplo, también se ve en el detector de PE. Sin corrección, una célula muy brillante en FITC parece PE positiva.

## Medir el spillover
Los controles de tinción única, uno por fluorocromo (células o bolas de captura), se adquieren con los mismos voltajes que las muestras. Para cada control, la señal en cada uno de los demás detectores se divide por la señal en su detector principal, lo que da la fracción de spillover.

## Las matrices
- La **matriz de spillover** contiene estas fracciones: fila = fluorocromo, columna = detector, 1 en la diagonal.
- La **matriz de compensación** es su inversa. Multiplicar por ella los valores de los detectores de cada evento da los valores compensados, una estimación de la señal propia de cada colorante.

La compensación es una corrección lineal, así que puede producir valores negativos alrededor de cero en las poblaciones negativas: es lo esperado, y por eso se usan las escalas logicle o arcsinh.

## Reglas fundamentales
1. Cada control debe ser al menos tan brillante como la muestra que compensa.
2. Use el mismo lote de fluorocromo para los colorantes tándem: los lotes de PE-Cy7 difieren.
3. Las poblaciones positiva y negativa de un control deben tener la misma autofluorescencia.
4. Adquiera los controles con los mismos voltajes y ajustes que las muestras.
5. Vuelva a calcular cuando cambien los voltajes.`
  },
  compensationArtifacts: {
    title: 'Artefactos de compensación',
    summary: 'Cómo reconocer la infra- y la sobrecompensación, la dispersión y los errores habituales.',
    body: `## Infracompensación
Se resta demasiado poco spillover. Las células positivas simples se inclinan en diagonal hacia el canal vecino, y una población que debería ser negativa aparece como positiva tenue. Ejemplo: las células muy brillantes en FITC parecen PE positivas.

## Sobrecompensación
Se resta demasiado. Las células positivas quedan empujadas por debajo de la población negativa, formando una inclinación hacia abajo o una nube «hundida» con muchos valores por debajo de cero.

## Cómo comprobarlo
- Represente cada par de detectores en los controles de tinción única: la mediana de la población positiva en el detector secundario debe igualar la de la población negativa.
- Compare medianas, no el borde visual de la nube: la dispersión ensancha la nube aunque la compensación sea correcta.
- Use controles FMO con el panel completo.

## Dispersión
La compensación corrige la mediana, pero no puede eliminar el ruido fotónico de la señal restada. Por eso las células brillantes en un colorante muestran **dispersión por spillover** (spillover spreading) en el detector receptor: una población negativa más ancha que oculta los marcadores tenues. Es una propiedad del panel, no un error de la matriz.

## Errores habituales
- Controles más tenues que las muestras
- Colorantes tándem degradados o de otro lote
- Bolas y células con espectros distintos para un colorante
- Una matriz aplicada a un archivo con otros voltajes o canales`
  },
  transformsOverview: {
    title: 'Transformaciones de datos: lineal, log, logicle',
    summary: 'Cómo la escala de visualización cambia lo que se ve y cuándo usar cada una.',
    body: `Una transformación solo cambia cómo se muestran los valores en un eje; los valores medidos no cambian.

## Lineal
Distancias iguales significan diferencias iguales. Adecuada para el scatter (FSC, SSC) y para el contenido de ADN, donde el pico G2/M está al doble del pico G1.

## Log
Distancias iguales significan cocientes iguales, así que las poblaciones que abarcan varias décadas aparecen una junto a otra. La escala log no puede mostrar valores cero o negativos, que la compensación crea, y comprime los valores bajos contra el eje.

## Logicle (biexponencial)
Lineal cerca de cero y logarítmica para valores grandes. Los valores compensados negativos se muestran alrededor de cero en lugar de amontonarse en el eje, así que las poblaciones negativas se ven compactas y simétricas. Es la opción habitual para la fluorescencia compensada.

## Arcsinh
El seno hiperbólico inverso, asinh(x / cofactor): lineal cerca de cero y logarítmico más allá, como logicle pero con un solo parámetro. Muy usado en citometría de masas (cofactor 5) y en fluorescencia (cofactores de unos 150).

## Cuándo usar cada una
| Datos | Escala |
|---|---|
| FSC, SSC | lineal |
| Contenido de ADN | lineal |
| Marcadores brillantes sin compensar | log |
| Fluorescencia compensada | logicle o arcsinh |
| Citometría de masas | arcsinh |`
  },
  commonMarkers: {
    title: 'Marcadores de superficie habituales',
    summary: 'Marcadores de linfocitos T, B, células NK y células mieloides, y los universales.',
    body: `## Linfocitos T
| Marcador | Presente en |
|---|---|
| CD3 | todos los linfocitos T (complejo TCR) |
| CD4 | linfocitos T colaboradores (también monocitos, tenue) |
| CD8 | linfocitos T citotóxicos (también algunas células NK) |
| CD45RA / CCR7 | subpoblaciones naive frente a memoria |
| CD25 / CD127 | los linfocitos T reguladores son CD25 alto, CD127 bajo |

## Linfocitos B
| Marcador | Presente en |
|---|---|
| CD19 | linfocitos B desde estadios tempranos |
| CD20 | linfocitos B maduros |
| CD27 | linfocitos B de memoria |
| IgD | linfocitos B naive |

## Células NK
| Marcador | Presente en |
|---|---|
| CD56 | células NK (subpoblaciones bright y dim) |
| CD16 | células NK CD56 dim citotóxicas, también neutrófilos y algunos monocitos |
| CD3 | ausente: las células NK son CD3− CD56+ |

## Células mieloides
| Marcador | Presente en |
|---|---|
| CD14 | monocitos clásicos |
| CD11b | monocitos, granulocitos |
| CD66b | granulocitos |
| HLA-DR | monocitos, linfocitos B, células dendríticas |
| CD11c / CD123 | células dendríticas mieloides / plasmacitoides |

## Universales
| Marcador | Uso |
|---|---|
| CD45 | todos los leucocitos; tenue en los blastos |
| Colorante de viabilidad | exclusión de células muertas |`
  },
  tCellPanel: {
    title: 'Panel de inmunofenotipado de linfocitos T',
    summary: 'Paneles T de cuatro y ocho colores, gating y valores esperados en sangre de adulto.',
    body: `## Un panel de 4 colores
| Marcador | Fluorocromo |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## Un panel de 8 colores
| Marcador | Fluorocromo |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Viabilidad | colorante fijable (p. ej. BV510) |

## Estrategia de gating
1. Tiempo, scatter, singletes, células vivas
2. Linfocitos CD45+ (CD45 brillante, SSC bajo)
3. Linfocitos T CD3+
4. CD4 frente a CD8
5. CD45RA frente a CCR7: naive (CD45RA+ CCR7+), memoria central (CD45RA− CCR7+), memoria efectora (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → linfocitos T reguladores CD25 alto CD127 bajo

## Resultados esperados en sangre de adulto sano
- Linfocitos T: alrededor del 60–80 % de los linfocitos
- CD4+: alrededor del 30–60 % de los linfocitos
- CD8+: alrededor del 15–40 % de los linfocitos
- Cociente CD4/CD8: alrededor de 1–3,5
- Linfocitos T reguladores: alrededor del 3–10 % de los linfocitos T CD4+

Los rangos varían con la edad y entre laboratorios; compárelos con sus propios valores de referencia.`
  },
  panelDesign: {
    title: 'Consejos para diseñar paneles de anticuerpos',
    summary: 'Ajustar el brillo a la expresión, evitar el solapamiento, controles y titulación.',
    body: `## Brillo frente a expresión
Combine los fluorocromos más brillantes (PE, BV421, APC) con marcadores débiles o que haya que distinguir bien del negativo, como CD25 o los receptores de quimiocinas. Los marcadores muy expresados, como CD3, CD4 o CD45, funcionan bien con colorantes más tenues (FITC, PerCP).

## Solapamiento de marcadores coexpresados
Los marcadores presentes en las mismas células deben ir en fluorocromos con poco spillover entre sí. Donde el solapamiento sea inevitable, ponga en detectores solapados marcadores de tipos celulares distintos (p. ej. CD4 y CD8) o de subpoblaciones mutuamente excluyentes.

## Dispersión
Las señales brillantes se dispersan en los detectores a los que hacen spillover, lo que reduce la resolución en ellos. Evite poner un marcador tenue en un detector que recibe mucho spillover de uno brillante; una matriz de spillover spreading muestra dónde ocurre.

## Controles
- **Controles de tinción única** para cada fluorocromo, para la compensación.
- **Controles FMO** (fluorescence minus one) para fijar gates de marcadores tenues o difusos.
- **Controles de isotipo** solo para comprobar la unión a Fc, no para fijar gates.
- **Células sin teñir** para la autofluorescencia.
- Un colorante de viabilidad en cada panel.

## Titulación
Titule cada anticuerpo sobre las células que va a teñir. La mejor concentración da la mayor separación (índice de tinción) entre positivo y negativo, normalmente por debajo de la cantidad sugerida por el fabricante.`
  },
  instrumentQc: {
    title: 'Control de calidad y calibración del instrumento',
    summary: 'Bolas, alineación del láser, fluídica, seguimiento de la sensibilidad y señales de alarma.',
    body: `## Bolas de calibración
Adquiera bolas de CC cada día antes de las muestras. Las bolas con varias intensidades comprueban que cada detector ve la señal esperada; el software de CC del instrumento registra los voltajes necesarios para alcanzar los valores objetivo. Las bolas rainbow con varios picos prueban la linealidad y la resolución en todo el rango.

## Alineación del láser
Un láser bien alineado da picos de bolas estrechos con CV bajo. Un CV creciente (por ejemplo, por encima de un 3 % en bolas brillantes) o una caída de la intensidad sugieren una mala alineación o un láser que falla.

## Fluídica
- Compruebe el nivel del líquido envolvente y los filtros; evite las burbujas.
- Limpie con lejía y agua tras muestras pegajosas.
- Mire el gráfico de tiempo: escalones, huecos o derivas en la señal indican obstrucciones o un flujo inestable.
- Mantenga la tasa de eventos estable y dentro del rango recomendado para el instrumento.

## Seguimiento de la sensibilidad
Registre los voltajes de los detectores y las intensidades de las bolas a lo largo del tiempo (gráficos de Levey-Jennings). Las derivas revelan láseres o detectores envejecidos antes de que afecten a los datos. Mantenga los voltajes fijos durante un estudio o estandarícelos con los objetivos de las bolas.

## Cuándo preocuparse
- CV de las bolas en aumento o picos que se ensanchan
- Voltajes objetivo que suben semana tras semana
- Eventos inusuales en el gráfico de tiempo
- Cambios en las muestras control entre días`
  },
  mfiInterpretation: {
    title: 'MFI: intensidad de fluorescencia media frente a mediana',
    summary: 'Media, mediana y media geométrica, cuál usar y el índice de tinción.',
    body: `## Media
La media aritmética de los valores. Sensible a los valores atípicos y a la asimetría: unos pocos eventos muy brillantes la elevan.

## Mediana
El valor central: la mitad de los eventos son más brillantes y la otra mitad más tenues. Es robusta frente a los valores atípicos y a los valores compensados negativos, así que es la estadística habitual para la fluorescencia.

## Media geométrica
La exponencial de la media de los logaritmos. Se adapta a datos log-normales, pero no admite valores cero o negativos, que la compensación produce; el resultado depende entonces de cómo se traten.

## Cuál usar
- La **mediana** para la mayoría de los informes de fluorescencia.
- La **media** para datos lineales como el contenido de ADN, o cuando promediar tiene sentido.
- Evite la media geométrica con datos compensados cercanos a cero.

## Precauciones
- Los valores de MFI dependen de los voltajes, los filtros y los instrumentos; compárelos solo dentro de una misma configuración, o conviértalos a unidades MESF o ABC con bolas de calibración.
- Informe de la MFI de la población con gate, nunca del archivo completo.
- Las transformaciones cambian la visualización, no la MFI de los valores brutos.

## Índice de tinción
Índice de tinción = (mediana del positivo − mediana del negativo) / (2 × DE del negativo). Mide lo bien que un marcador se separa del fondo, combinando brillo y dispersión, y es útil para la titulación y el diseño de paneles.`
  },
  percentPositive: {
    title: 'Porcentaje de positivos y fijación de gates',
    summary: 'Fijar gates de positivos con controles FMO, de isotipo y biológicos, y comunicar los resultados.',
    body: `## Qué significa el porcentaje de positivos
La proporción de una población madre cuya señal está por encima de un límite. La cifra solo es tan buena como el límite, así que el límite necesita un control.

## Controles para el límite
- **FMO (fluorescence minus one)**: todas las tinciones salvo la que interesa. Muestra la dispersión de los demás colorantes en ese detector y es el mejor control para marcadores tenues o continuos.
- **Controles de isotipo**: un anticuerpo de la misma clase sin la diana. Muestran la unión a Fc, pero difieren del anticuerpo real en brillo, así que no los use para fijar gates.
- **Controles biológicos**: células que se sabe que son negativas (o muestras sin estimular para los marcadores de activación) en el mismo tubo, p. ej. linfocitos B para CD3.

Coloque el gate de modo que caigan dentro el 0,5–1 % o menos de los eventos del control.

## Errores habituales
- Un límite trazado a ojo sobre una población difusa
- Gates distintos para muestras de un mismo experimento
- Muy pocos eventos: 10 eventos positivos de 100 000 es una estimación aproximada
- No tener en cuenta la dispersión por spillover, que eleva el fondo aparente

## Comunicación de resultados
Informe del porcentaje junto con su gate padre y el recuento de eventos, indique el control que fijó el límite y mantenga el mismo gate en todas las muestras comparadas.`
  }
};
