<tr class="history_total"><td class="history_l" colspan="21">[%Count]</td></tr>
</table>
