<h2>Community</h2>
<p>Where players of Fenwold Baseball meet.</p>
