<td class="grid_off">[%VALUE]</td>
