<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_manager_player_search_page.search_shortlist.tpl</span>
