<td class="grid_away">@[%VALUE]</td>
