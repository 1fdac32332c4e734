<h2>League Home</h2>
<p>The league's home shows the standings, the latest scores, the leaders and the news of one league at a glance.</p>
<div><a href="help_index.html">Help index</a></div>
