<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_manager_staff_search_page.staff_search_search.tpl</span>
