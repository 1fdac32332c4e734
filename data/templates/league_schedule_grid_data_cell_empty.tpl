<td class="grid_date">[%VALUE]</td>
