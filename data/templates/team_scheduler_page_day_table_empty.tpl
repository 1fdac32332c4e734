<td class="day_empty">&#160;</td>
