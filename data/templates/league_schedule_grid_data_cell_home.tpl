<td class="grid_home">[%VALUE]</td>
