<h2>League News</h2>
<p>The news of the league: stories, events of the calendar and the report pages.</p>
<div><a href="help_index.html">Help index</a></div>
