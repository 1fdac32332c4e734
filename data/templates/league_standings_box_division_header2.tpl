<tr class="head"><td class="name">[%DIVISION]</td><td>W</td><td>L</td><td>PCT</td><td>GB</td></tr>
