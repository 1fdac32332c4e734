<td class="strip_date strip_current">[%DATE_VALUE]</td>
