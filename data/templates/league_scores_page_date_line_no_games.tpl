<td class="strip_date">[%DATE_VALUE]</td>
