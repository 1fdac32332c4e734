<tr class="[%CLASS]"><td class="history_l"><a href="../coaches/human_manager_[%Manager_ID].html">[%Manager_Name]</a></td><td>[%VALUE]</td></tr>
