<td class="grid_head">[%VALUE]</td>
